#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

// The mission briefing panel (this component's own object). A run starts paused; the briefing lets
// it go: at once in free ride, after the tap in a mission run.
class Tutorial : public platform::Component {
public:
    platform::Ref<platform::Text> label;
    // Slot 0: general driving instructions; slot k: the texts of mission k of the current line.
    std::array<std::vector<std::string>, 16> parts;
    bool can_click = true;
    // Slot being shown.
    int lvl = 0;
    // Text being shown within the slot.
    int part = 0;
    bool first_time = false;
    platform::Ref<platform::Text> missionLabel;

    // Called by the controller right after it has paused the new run.
    void Init();
    void ShowText();
    // The panel's tap: the next text of the slot, or, after the last one, the run.
    void Click();

private:
    void SetText();
    void CloseAndResume();
};
