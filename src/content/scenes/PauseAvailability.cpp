/*
 * Greys out the pause button while another panel is up: Refresh, run from Update, writes the
 * opposite of HeldByPanel into interactable.
 */
#include "content/scenes/PauseAvailability.h"

#include "driving/MainController.h"
#include "missions/AchievUnlocked.h"
#include "missions/GameEvents.h"
#include "missions/Tutorial.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

bool PauseAvailability::HeldByPanel(const MainController& c) {
    for (const platform::Ref<platform::GameObject>& panel :
         {c.win_screen, c.lose_screen, c.passengerPopup, c.loading_screen})
        if (panel && panel->activeSelf()) return true;
    if (c.tutor && c.tutor->gameObject()->activeSelf()) return true;
    // Both pointers may be unset, and then the achievement pop-up counts as not holding the run.
    return c.events && c.events->achiev_screen && c.events->achiev_screen->gameObject()->activeSelf();
}

void PauseAvailability::Refresh() {
    if (controller && button) button->interactable = !HeldByPanel(*controller);
}
