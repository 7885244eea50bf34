#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

// The mission briefing panel (this component's own object). A run starts paused; the briefing lets
// it go: at once in free ride, after the tap in a mission run.
//
// A new player's first mission run ("first time" stored) begins with the driving lesson: the eight
// general instructions, one a tap, each with a mark on what it names, and then the mission's own
// briefing. The lesson clears "first time"; the settings can set it again to replay it.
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
    // The lesson is being shown.
    bool first_time = false;
    platform::Ref<platform::Text> missionLabel;
    // The caption of the panel's button: "NEXT" through the lesson, "START" on the briefing.
    platform::Ref<platform::Text> buttonLabel;
    // Offered on the lesson's first step only: straight to the briefing (the settings can replay it).
    platform::Ref<platform::GameObject> skip_button;

    static constexpr int kLessonSteps = 8;
    // Per general instruction, the marks over the controls it names (those of both layouts: only the
    // layout in use is on screen); each is shown while its instruction is.
    std::array<std::vector<platform::Ref<platform::GameObject>>, kLessonSteps> lesson_marks;
    // The layer the marks are on, shown during the lesson only.
    platform::Ref<platform::GameObject> lesson_layer;
    // How far the panel moves up during the lesson, so that the controls it points at stay in view.
    float lesson_lift = 0.0f;
    // Raised with the instruction's index each time one is shown.
    platform::Event<int> OnLessonStep;

    // Called by the controller right after it has paused the new run.
    void Init();
    void ShowText();
    // The panel's tap: the next text of the slot, or, after the last one, the run.
    void Click();
    // The lesson's SKIP: the lesson counts as taught, and the mission's briefing follows.
    void Skip();
    // The lesson's instruction `step` as shown: a side it names is where its marked control sits in
    // the layout in use ("left" or "right" of the screen's middle).
    std::string Worded(int step) const;

private:
    void SetText();
    std::string MarkedSide(int step) const;
    void ShowBriefing(int level);
    void EndLesson();
    void ShowMarks(int step);
    void Lift(float y);
    void CloseAndResume();
};
