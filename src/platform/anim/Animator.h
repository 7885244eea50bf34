#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

// Plays a small state table on its object: each frame the current state's clock moves on by the
// frame's game time × `speed` and the state's pose is applied. Parameters and triggers set by game
// code move it from state to state. The table (a Controller) is built once by a template and shared
// by every animator that plays it; the parameters, the clock and the triggers belong to the animator.
class Animator : public Component {
public:
    // Puts the object tree into the look of a state at a point of it (0 = start, 1 = end).
    using Pose = std::function<void(GameObject& root, float normalized_time)>;

    struct State {
        std::string name{};
        float length = 1.0f;  // seconds at speed 1; 0 shows the end pose at once
        bool loop = false;
        Pose pose{};  // may be empty: a state that only waits
    };

    enum class Compare { Greater, Less, Equals, NotEqual };
    // A test of a parameter. Ints compare as their value, bools as 1 and 0, and a parameter never set
    // reads as 0.
    struct Condition {
        std::string parameter{};
        Compare compare = Compare::Greater;
        float value = 0.0f;
    };

    // Leaves `from` (empty: any state except `to` itself) for `to` once everything it asks for holds:
    // its trigger is set (when it names one; firing uses the trigger up), every condition, and with
    // at_end the state has played through at least once.
    // Written with designated initializers, e.g. {.from = "Closed", .to = "Open", .trigger = "Right"}:
    // the empty initializers keep the fields left out quiet under -Wextra.
    struct Transition {
        std::string from{};
        std::string to{};
        std::string trigger{};
        std::vector<Condition> conditions{};
        bool at_end = false;
    };

    class Controller {
    public:
        explicit Controller(std::string name = "Controller");

        std::string name;

        // The first state added is where an animator starts. A second state of a taken name is
        // refused with a warning.
        Controller& AddState(State state);
        // Transitions are tried in the order added, one at most per frame. Add the states first: a
        // transition naming a state the table does not have is dropped with a warning.
        Controller& AddTransition(const Transition& transition);

        const std::vector<State>& states() const { return states_; }
        int FindState(std::string_view state) const;
        int FindTrigger(std::string_view trigger) const;

    private:
        friend class Animator;
        // A transition with its names looked up once, so frames compare numbers.
        struct Link {
            int from;  // -1: any state
            int to;
            int trigger;  // -1: none
            std::vector<Condition> conditions;
            bool at_end;
        };

        std::vector<State> states_;
        std::vector<Link> links_;
        std::vector<std::string> triggers_;
    };

    float speed = 1.0f;

    // Starts the table from its first state; parameters set so far are kept, triggers cleared.
    void SetController(std::shared_ptr<const Controller> controller);
    const std::shared_ptr<const Controller>& controller() const { return controller_; }

    // A set trigger waits until a transition uses it (or ResetTrigger clears it). A name no transition
    // of the table listens to logs a warning, once per name, and does nothing.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void SetInt(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    int GetInt(std::string_view parameter) const { return static_cast<int>(GetFloat(parameter)); }
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0.0f; }

    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    // Empty without a controller.
    const std::string& currentStateName() const;
    // Time in the current state over its length; it goes past 1 (looping states count their rounds).
    float normalizedTime() const;

    void Update() override;

private:
    // The trigger's slot in the table, or -1 after warning (once per name).
    int TriggerSlot(std::string_view trigger);
    bool Allows(const Controller::Link& link) const;
    void TakeTransition();

    std::shared_ptr<const Controller> controller_;
    int state_ = -1;
    float state_time_ = 0.0f;
    std::vector<bool> triggers_;
    // One store for floats, ints and bools: the conditions compare them all as floats.
    std::map<std::string, float, std::less<>> parameters_;
    std::vector<std::string> warned_triggers_;
};

}  // namespace platform
