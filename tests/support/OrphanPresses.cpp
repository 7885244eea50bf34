/*
 * Raises each button's onClick through SafeCall and judges the press by what it logged.
 */
#include "support/OrphanPresses.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "support/WorldFixture.h"

std::vector<std::string> PressesNotReportingMissing(platform::GameObject& root,
                                                    const std::string& target_type) {
    std::vector<std::string> silent;
    for (platform::Button* button : root.GetComponentsInChildren<platform::Button>(true)) {
        const std::string path = button->gameObject()->Path();
        // A new capture per button keeps earlier presses out of the count.
        LogCapture log;
        platform::World::SafeCall(*button, "OnPointerClick", [button] { button->onClick.Raise(); });
        // Exactly one matching error passes: none, or two, puts the button in the list.
        if (log.Count(platform::LogLevel::Error, "MissingReference: the " + target_type) != 1 ||
            !log.Contains(path))
            silent.push_back(path);
    }
    return silent;
}
