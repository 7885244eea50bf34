/*
 * On the frame E goes down, tries a fixed list of buttons in order and stops at the first that
 * takes the click, so one press does one thing at the most.
 */
#include "content/controls/OnFootShortcuts.h"

#include "content/scenes/GameSceneNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"

void OnFootShortcuts::Update() {
    platform::World& world = gameObject()->world();
    if (!world.Service<platform::InputState>().GetKeyDown(platform::KeyCode::E)) return;
    namespace N = GameSceneNames;
    // The seat before the cab's way out: at the driver's seat both are offered.
    for (const char* path : {N::kGetInButton, N::kGetInCarriageButton, N::kGetOutCarriageButton,
                             N::kGetInCabinButton, N::kGetOutCabinButton, N::kGetOutButton}) {
        const platform::GameObject* object = world.Find(path);
        auto* button = object ? object->GetComponent<platform::Button>() : nullptr;
        // A refused click falls through to the next path instead of using up the key.
        if (button && button->Click()) return;
    }
}
