#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/ads/HouseAds.h"
#include "platform/math/Math.h"
#include "sim/DriverBot.h"

// One headless run as a scenario file asks for it (a JSON object; see the README's "Headless simulator"
// section for the format). Parse checks everything a run depends on, so a run never starts from a
// half-understood file.
struct Scenario {
    enum class Driver { Bot, Script, None };

    // What a script step does; each is a press or a lever move on the scene's own widgets.
    enum class Action {
        CloseBriefing,
        Throttle,
        Brake,
        // A notch up (positive value) or down, as the keyboard's notch keys step the lever.
        PowerKey,
        BrakeKey,
        Reverser,
        Doors,
        Camera,
        Lights,
        Pause,
        Resume,
        PassengerMode,
        Restart,
        NextLevel,
        Menu,
        GetOut,
        GetIn,
        BoardCarriage,
        LeaveCarriage,
        EnterCab,
        LeaveCab,
        Walk,
        Look,
        // The horn, held for `duration` seconds (1 unless "for" says otherwise).
        Horn
    };

    struct Step {
        // Simulated seconds from the start of the run.
        double t = 0.0;
        Action action = Action::CloseBriefing;
        // Lever position 0..1 for throttle and brake, notches (a whole number, up when positive) for
        // power_key and brake_key; unused otherwise.
        float value = 0.0f;
        // When set, the step presses the button at this object path instead of doing `action`.
        std::string click;
        // Seconds past `t` the step may wait for its widget to be shown and pressable; later steps
        // wait with it.
        double wait = 0.0;
        // walk: the stick, sideways (x, right positive) and ahead (z); look: yaw (right positive) and
        // pitch (up positive) in degrees.
        platform::Vector2 pair{0.0f};
        // walk: seconds the stick is held; horn: seconds the horn sounds.
        double duration = 0.0;
    };

    // A settings entry written before the game loads its progress; its JSON type picks the kind.
    struct Pref {
        std::string key;
        std::variant<int, float, std::string> value;
    };

    // The scene the session opens on: "Game" (the run itself) or "Menu".
    std::string scene = "Game";
    int line = 1;
    // 0 is free ride.
    int mission = 1;
    int train = 0;
    std::optional<uint32_t> seed;
    // In file order.
    std::vector<Pref> prefs;
    // Simulated seconds after which the run is cut off.
    double stop_after = 900.0;
    platform::HouseAds::Viewer ads = platform::HouseAds::Viewer::Skip;
    Driver driver = Driver::Bot;
    DriverBot::Options bot;
    // In time order (steps of the same time keep their file order).
    std::vector<Step> script;

    // Throws ScenarioError naming the first problem: bad JSON, an unknown key, a value of the wrong
    // type or out of range.
    static Scenario Parse(std::string_view text);

    static std::string_view ActionName(Action action);
    static bool TakesPosition(Action action) { return action == Action::Throttle || action == Action::Brake; }
    static bool TakesNotches(Action action) {
        return action == Action::PowerKey || action == Action::BrakeKey;
    }
    // A press of a notch key moves a lever at most this many notches in one step.
    static constexpr int kMaxNotches = 20;
    static bool TakesPair(Action action) { return action == Action::Walk || action == Action::Look; }
};
