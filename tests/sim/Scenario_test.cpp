/*
 * Checks how scenario text becomes a Scenario, without simulating anything. Accepted texts are
 * parsed and compared field by field: the defaults, the values given, the order of settings and
 * the order of script steps. Refused texts run through one parameterised test, which expects a
 * ScenarioError whose single line names the offending field by its path, such as script[0].value.
 * A new field needs a default in the first test, a value in the second and its bad values in the
 * table.
 */
#include "sim/Scenario.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

#include "sim/ScenarioError.h"

namespace {

using Action = Scenario::Action;

// These defaults are what each shorter scenario in the other tests relies on; changing one changes
// what those scenarios play.
TEST(Scenario, EmptyObjectTakesEveryDefault) {
    const Scenario s = Scenario::Parse("{}");
    EXPECT_EQ(s.line, 1);
    EXPECT_EQ(s.mission, 1);
    EXPECT_EQ(s.train, 0);
    EXPECT_FALSE(s.seed);
    EXPECT_TRUE(s.prefs.empty());
    // A scenario that sets no limit still ends, after fifteen minutes of simulated time.
    EXPECT_DOUBLE_EQ(s.stop_after, 900.0);
    EXPECT_EQ(s.ads, platform::HouseAds::Viewer::Skip);
    EXPECT_EQ(s.driver, Scenario::Driver::Bot);
    EXPECT_FALSE(s.bot.max_kmh);
    EXPECT_EQ(s.bot.stop_at, DriverBot::StopAt::Required);
    EXPECT_FLOAT_EQ(s.bot.stop_offset, 0.0f);
    EXPECT_FLOAT_EQ(s.bot.dwell, 6.0f);
    EXPECT_TRUE(s.script.empty());
}

// Apart from the driver, each value here differs from its default, so a field that the parser
// accepted but dropped would show up.
TEST(Scenario, ReadsEveryField) {
    const Scenario s = Scenario::Parse(R"({
        "line": 2, "mission": 0, "train": 1, "seed": 7, "stop_after": 120.5, "ads": "close",
        "prefs": {"gold": 500, "volume": 0.5, "Train1": "3,0,0,True"},
        "driver": "bot",
        "bot": {"max_kmh": 60, "stop_at": "all", "stop_offset": 1.5, "dwell": 2}
    })");
    EXPECT_EQ(s.line, 2);
    EXPECT_EQ(s.mission, 0);
    EXPECT_EQ(s.train, 1);
    EXPECT_EQ(s.seed, 7u);
    EXPECT_DOUBLE_EQ(s.stop_after, 120.5);
    EXPECT_EQ(s.ads, platform::HouseAds::Viewer::Close);
    // Fatal on failure, since the checks below index into the list.
    ASSERT_EQ(s.prefs.size(), 3u);
    // File order, and the JSON type picks the kind of entry.
    EXPECT_EQ(s.prefs[0].key, "gold");
    // std::get throws when the entry holds another kind, so these lines check the type as well as
    // the value: 500 must be an int, 0.5 a float and the train's text a string.
    EXPECT_EQ(std::get<int>(s.prefs[0].value), 500);
    EXPECT_FLOAT_EQ(std::get<float>(s.prefs[1].value), 0.5f);
    EXPECT_EQ(std::get<std::string>(s.prefs[2].value), "3,0,0,True");
    EXPECT_EQ(s.bot.max_kmh, 60.0f);
    EXPECT_EQ(s.bot.stop_at, DriverBot::StopAt::All);
    EXPECT_FLOAT_EQ(s.bot.stop_offset, 1.5f);
    EXPECT_FLOAT_EQ(s.bot.dwell, 2.0f);
}

// As a JSON reader does: the last of two objects of one name holds, whatever the first one said.
TEST(Scenario, ASettingsObjectGivenTwiceKeepsTheLast) {
    const Scenario s = Scenario::Parse(R"({"prefs": {"gold": 5, "level": 2}, "prefs": {"level": 3, "line": 2}})");
    // Merging the two objects would leave three entries with gold first. Replacing leaves only
    // level and line, in the order of the second object.
    ASSERT_EQ(s.prefs.size(), 2u);
    EXPECT_EQ(s.prefs[0].key, "level");
    EXPECT_EQ(std::get<int>(s.prefs[0].value), 3);
    EXPECT_EQ(s.prefs[1].key, "line");
}

// Steps may be written in any order. The doors step comes first in the text and must end up tenth,
// behind everything due before 5 s.
TEST(Scenario, ScriptStepsNameTheirActionAndComeInTimeOrder) {
    const Scenario s = Scenario::Parse(R"({"driver": "script", "script": [
        {"t": 5, "action": "doors"},
        {"t": 0.5, "action": "close_briefing"},
        {"t": 1, "action": "throttle", "value": 0.75},
        {"t": 1, "action": "brake", "value": 0},
        {"t": 2, "action": "reverser"}, {"t": 2, "action": "camera"}, {"t": 2, "action": "lights"},
        {"t": 3, "action": "pause"}, {"t": 3, "action": "resume"}, {"t": 4, "action": "passenger_mode"},
        {"t": 6, "action": "restart"}, {"t": 7, "action": "next_level"}, {"t": 8, "action": "menu"}
    ]})");
    // Steps with the same time keep their order in the text: throttle before brake at 1 s, then
    // reverser, camera and lights at 2 s. A sort that is not stable could swap them and change the
    // drive.
    const std::vector<std::pair<double, Action>> expected = {{0.5, Action::CloseBriefing},
                                                             {1, Action::Throttle},
                                                             {1, Action::Brake},
                                                             {2, Action::Reverser},
                                                             {2, Action::Camera},
                                                             {2, Action::Lights},
                                                             {3, Action::Pause},
                                                             {3, Action::Resume},
                                                             {4, Action::PassengerMode},
                                                             {5, Action::Doors},
                                                             {6, Action::Restart},
                                                             {7, Action::NextLevel},
                                                             {8, Action::Menu}};
    ASSERT_EQ(s.script.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(s.script[i].t, expected[i].first) << i;
        EXPECT_EQ(s.script[i].action, expected[i].second) << i;
    }
    // The throttle step was third in the text and is second after sorting, so this also shows that
    // a value travels with its step.
    EXPECT_FLOAT_EQ(s.script[1].value, 0.75f);
}

// The length of the blast is given by its own key, for, and is stored as the step's duration;
// value is not used here.
TEST(Scenario, TheHornSoundsASecondUnlessToldHowLong) {
    const Scenario s = Scenario::Parse(R"({"driver": "script", "script": [
        {"t": 1, "action": "horn"}, {"t": 2, "action": "horn", "for": 3.5}]})");
    ASSERT_EQ(s.script.size(), 2u);
    EXPECT_EQ(s.script[0].action, Action::Horn);
    EXPECT_DOUBLE_EQ(s.script[0].duration, 1.0);
    EXPECT_DOUBLE_EQ(s.script[1].duration, 3.5);
}

// A scenario that must be refused, with the text its message has to contain.
struct Rejected {
    const char* json;
    // What the one-line message must name.
    const char* names;
};

// The cases have no names of their own, only an index, so the JSON in the failure report is what
// tells them apart.
void PrintTo(const Rejected& c, std::ostream* os) {
    *os << c.json;
}

class ScenarioRejects : public ::testing::TestWithParam<Rejected> {};

// An exception of another type is not caught here and fails the test, so a raw error from the JSON
// library cannot pass for a proper refusal.
TEST_P(ScenarioRejects, WithAOneLineMessageNamingTheField) {
    try {
        Scenario::Parse(GetParam().json);
        // Reached only when Parse accepted the text.
        FAIL() << "accepted " << GetParam().json;
    } catch (const ScenarioError& e) {
        const std::string message = e.what();
        // The path is looked for anywhere in the message, so the wording around it may change
        // freely while the path itself, index included, may not.
        EXPECT_NE(message.find(GetParam().names), std::string::npos) << message;
        // The command prints this message as its one line of error output, so a newline inside it
        // would break that promise.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenario, ScenarioRejects,
    ::testing::Values(
        Rejected{R"({"lines": 1})", "lines"}, Rejected{R"({"bot": {"speed": 50}})", "bot.speed"},
        Rejected{R"({"driver": "script", "script": [{"t": 1, "action": "doors", "x": 1}]})", "script[0].x"},
        Rejected{"{", "JSON"}, Rejected{"[]", "object"}, Rejected{R"({"line": 0})", "line"},
        Rejected{R"({"line": 1.5})", "line"}, Rejected{R"({"mission": 16})", "mission"},
        Rejected{R"({"train": 3})", "train"}, Rejected{R"({"seed": -1})", "seed"},
        Rejected{R"({"stop_after": "long"})", "stop_after"}, Rejected{R"({"ads": "later"})", "ads"},
        Rejected{R"({"driver": "human"})", "driver"}, Rejected{R"({"prefs": {"gold": true}})", "prefs.gold"},
        Rejected{R"({"bot": {"stop_at": "some"}})", "bot.stop_at"},
        Rejected{R"({"bot": {"dwell": -1}})", "bot.dwell"},
        Rejected{R"({"driver": "none", "bot": {}})", "bot"},
        Rejected{R"({"driver": "none", "script": []})", "script"},
        Rejected{R"({"driver": "script", "script": [{"action": "doors"}]})", "script[0].t"},
        Rejected{R"({"driver": "script", "script": [{"t": 1, "action": "honk"}]})", "script[0].action"},
        Rejected{R"({"driver": "script", "script": [{"t": 1, "action": "throttle"}]})", "script[0].value"},
        Rejected{R"({"driver": "script", "script": [{"t": 1, "action": "brake", "value": 1.5}]})",
                 "script[0].value"},
        Rejected{R"({"driver": "script", "script": [{"t": 1, "action": "doors", "value": 1}]})",
                 "script[0].value"},
        Rejected{R"({"driver": "script", "script": [{"t": 1, "action": "power_key"}]})", "script[0].value"},
        Rejected{R"({"driver": "script", "script": [{"t": 1, "action": "brake_key", "value": 0}]})",
                 "script[0].value"},
        Rejected{R"({"driver": "script", "script": [{"t": 1, "action": "brake_key", "value": 0.5}]})",
                 "script[0].value"},
        Rejected{R"({"driver": "script", "script": [{"t": 1, "action": "power_key", "value": 21}]})",
                 "script[0].value"},
        Rejected{R"({"scene": "Shop"})", "scene"}, Rejected{R"({"scene": 1})", "scene"},
        Rejected{R"({"script": [{"t": 1, "click": ""}]})", "script[0].click"},
        Rejected{R"({"script": [{"t": 1, "click": "A/B", "action": "doors"}]})", "script[0].click"},
        Rejected{R"({"script": [{"t": 1, "click": "A/B", "wait": -2}]})", "script[0].wait"},
        Rejected{R"({"script": [{"t": 1, "click": "A/B", "value": 1}]})", "script[0].value"}));

}  // namespace
