/*
 * Finds the scene's widgets by path through a cache and hands presses and lever moves to
 * DriverLog. The levers, the doors and Press try their candidate paths in order and take the first
 * that qualifies, and TapThrough repeats Press. The cache belongs to the canvas it was filled from
 * and is cleared when that canvas has to be found again.
 */
#include "sim/CabControls.h"

#include <string_view>

#include "content/scenes/GameSceneNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "sim/DriverLog.h"

namespace {

// What a player can see, and so touch.
bool Usable(const platform::GameObject* widget) {
    return widget && widget->activeInHierarchy();
}

}  // namespace

platform::GameObject* CabControls::Widget(const char* path) {
    if (!canvas_) {
        widgets_.clear();
        for (platform::GameObject* root : platform::World::Current().RootObjects())
            if (root->name == GameSceneNames::kCanvas) canvas_ = root;
        if (!canvas_) return nullptr;
    }
    // A new path gets an empty entry first, so a failed search is remembered and not repeated.
    auto [it, made] = widgets_.try_emplace(path);
    if (made) {
        const std::string_view full(path);
        const size_t slash = full.find('/');
        // The path must begin with the canvas's name, and the rest is searched from there: canvas
        // name plus "/A/B" looks up "A/B".
        if (full.substr(0, slash) == GameSceneNames::kCanvas && slash != std::string_view::npos)
            if (platform::Transform* t = canvas_->transform()->Find(full.substr(slash + 1)))
                it->second = t->gameObject();
    }
    return it->second.get();
}

platform::Slider* CabControls::ShownLever(const char* arcade, const char* hardcore) {
    for (const char* path : {arcade, hardcore}) {
        platform::GameObject* widget = Widget(path);
        if (!Usable(widget)) continue;
        // A lever that is shown but disabled is passed over, and the other layout is tried.
        if (auto* lever = widget->GetComponent<platform::Slider>(); lever && lever->IsInteractable())
            return lever;
    }
    return nullptr;
}

platform::Slider* CabControls::Throttle() {
    return ShownLever(GameSceneNames::kArcadeThrottle, GameSceneNames::kHardcoreThrottle);
}

platform::Slider* CabControls::Brake() {
    return ShownLever(GameSceneNames::kArcadeBrake, GameSceneNames::kHardcoreBrake);
}

bool CabControls::Move(platform::Slider* lever, float fraction) {
    // Accepts null, so the result of Throttle or Brake can be passed straight in.
    if (!lever) return false;
    DriverLog::MoveLever(*lever, fraction);
    return true;
}

bool CabControls::Notch(platform::Slider* lever, int notches) {
    if (!lever) return false;
    DriverLog::StepLever(*lever, notches);
    return true;
}

platform::GameObject* CabControls::Doors() {
    for (const char* path : {GameSceneNames::kArcadeDoors, GameSceneNames::kHardcoreDoors})
        if (platform::GameObject* widget = Widget(path); Usable(widget)) return widget;
    return nullptr;
}

bool CabControls::TapThrough(const char* path) {
    // More taps than any panel has pages: a button that never goes away must not hang the run.
    constexpr int kMaxTaps = 32;
    // Three pages take three presses; the fourth Press fails and the result is true.
    int taps = 0;
    while (taps < kMaxTaps && Press({path})) ++taps;
    return taps > 0;
}

bool CabControls::Press(std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        platform::GameObject* widget = Widget(path);
        if (!Usable(widget)) continue;
        // A press that DriverLog turns down moves on to the next path.
        if (auto* button = widget->GetComponent<platform::Button>(); button && DriverLog::Press(*button))
            return true;
    }
    return false;
}
