#include "content/scenes/PauseWhenAway.h"

#include "platform/ui/Button.h"

void PauseWhenAway::OnApplicationPause(bool away) {
    // The button's own action, not Click(): on foot the cab's button is hidden with the cab's
    // controls, and its action still holds the rule that no panel stacks on another.
    if (away && pause) pause->onClick();
}
