/*
 * Reads a scenario from JSON text and throws ScenarioError, naming the field, at the first thing
 * wrong. Parse has the text parsed once while TextOrder notes the order of the settings, then
 * takes the fields one by one through Members, with small typed readers checking kind and range.
 * Absent optional keys leave the Scenario's defaults standing. Members remembers the keys asked
 * for, so RejectOthers has to come after the last Find on an object.
 */
#include "sim/Scenario.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/EchoedText.h"
#include "sim/ScenarioError.h"

namespace {

// Sorted objects: one keeping the text's order inserts each key by a linear search, and a scenario's
// settings can hold 100 000 keys. The settings' own order is taken down while parsing (TextOrder).
using Json = nlohmann::json;

// Used both ways: ReadStep looks an action up by name, ActionName a name by action. The size is
// part of the type, so it has to grow with the list; a size larger than the list would leave
// entries with an empty name.
constexpr std::array<std::pair<Scenario::Action, std::string_view>, 24> kActions{{
    {Scenario::Action::CloseBriefing, "close_briefing"},
    {Scenario::Action::Throttle, "throttle"},
    {Scenario::Action::Brake, "brake"},
    {Scenario::Action::PowerKey, "power_key"},
    {Scenario::Action::BrakeKey, "brake_key"},
    {Scenario::Action::Reverser, "reverser"},
    {Scenario::Action::Doors, "doors"},
    {Scenario::Action::Camera, "camera"},
    {Scenario::Action::Lights, "lights"},
    {Scenario::Action::Pause, "pause"},
    {Scenario::Action::Resume, "resume"},
    {Scenario::Action::PassengerMode, "passenger_mode"},
    {Scenario::Action::Restart, "restart"},
    {Scenario::Action::NextLevel, "next_level"},
    {Scenario::Action::Menu, "menu"},
    {Scenario::Action::GetOut, "get_out"},
    {Scenario::Action::GetIn, "get_in"},
    {Scenario::Action::BoardCarriage, "board_carriage"},
    {Scenario::Action::LeaveCarriage, "leave_carriage"},
    {Scenario::Action::EnterCab, "enter_cab"},
    {Scenario::Action::LeaveCab, "leave_cab"},
    {Scenario::Action::Walk, "walk"},
    {Scenario::Action::Look, "look"},
    {Scenario::Action::Horn, "horn"},
}};

// The last mission number of a line's table.
constexpr int kMissionsPerLine = 15;
// Trains count from 0, so the highest number accepted is 2.
constexpr int kTrains = 3;

// Being noreturn, it lets Named end without a return value and lets the readers use a pointer
// right after the check that it is not null.
[[noreturn]] void Fail(const std::string& field, const std::string& problem) {
    throw ScenarioError(field + ": " + problem);
}

// Keys and names come from the scenario's author and go into a one-line message: a plain name is
// shown as it is, anything else quoted and cut (a newline, a terminal escape, a key of 100 KB).
constexpr size_t kEchoLimit = 64;

// max_kmh is shown as it is, while a key with a space or one of 65 characters is quoted. An empty
// key is quoted too, as otherwise nothing would show in its place.
std::string KeyText(const std::string& key) {
    const bool plain = !key.empty() && key.size() <= kEchoLimit && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    return plain ? key : platform::EchoedText::Quoted(key, kEchoLimit);
}

// A value is quoted even when plain, which sets it apart from the words of the message around it.
std::string NameText(const std::string& name) {
    return platform::EchoedText::Quoted(name, kEchoLimit);
}

// The members of one JSON object, each read at most once; whatever nobody read is an unknown key.
class Members {
public:
    // Keeps a reference to the object, which has to outlive it. An empty path marks the top level,
    // whose fields are then named without a prefix.
    Members(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
        if (!object.is_object()) Fail(path_.empty() ? "scenario" : path_, "expected a JSON object");
    }

    // The member `key`, or nullptr when absent.
    const Json* Find(const std::string& key) {
        // Noted even when the key is absent, which does no harm: RejectOthers goes only through
        // the keys the object really has.
        read_.push_back(key);
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    std::string Path(const std::string& key) const {
        // Inside the third step the key t reads "script[2].t"; at the top level a key stands
        // alone.
        return path_.empty() ? KeyText(key) : path_ + "." + KeyText(key);
    }

    // Call once every known key has been read.
    void RejectOthers() const {
        // Objects are sorted, so of several unknown keys the first by name is reported, not the
        // first in the text.
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (std::find(read_.begin(), read_.end(), it.key()) == read_.end())
                Fail(Path(it.key()), "unknown key");
    }

private:
    const Json& object_;
    std::string path_;
    std::vector<std::string> read_;
};

// Takes only numbers written as whole ones: 5 passes, 5.0 is refused. The bounds have to lie
// within int, since the result is narrowed to it after the check.
int Integer(const Json& value, const std::string& field, long long min, long long max) {
    if (!value.is_number_integer()) Fail(field, "expected a whole number");
    // A number too big for long long is cut to its maximum and then fails the range check; cast
    // straight over, it would turn negative and might pass.
    const long long n = value.is_number_unsigned()
                            ? static_cast<long long>(std::min<uint64_t>(
                                  value.get<uint64_t>(), std::numeric_limits<long long>::max()))
                            : value.get<long long>();
    if (n < min || n > max)
        Fail(field, "must be between " + std::to_string(min) + " and " + std::to_string(max));
    return static_cast<int>(n);
}

double Number(const Json& value, const std::string& field, double min, double max) {
    if (!value.is_number()) Fail(field, "expected a number");
    const double x = value.get<double>();
    // A NaN is neither below min nor above max, so the two comparisons alone would let it through.
    if (!std::isfinite(x) || x < min || x > max) Fail(field, "is out of range");
    return x;
}

std::string Text(const Json& value, const std::string& field) {
    if (!value.is_string()) Fail(field, "expected a string");
    return value.get<std::string>();
}

// Finds the enum value for a text. The choices in the message come in the map's order, which is
// alphabetical: "bot", "none", "script" for the driver.
template <class E>
E Named(const Json& value, const std::string& field, const std::map<std::string, E, std::less<>>& names) {
    const std::string name = Text(value, field);
    auto it = names.find(name);
    if (it != names.end()) return it->second;
    std::string choices;
    for (const auto& [known, _] : names) choices += (choices.empty() ? "\"" : ", \"") + known + "\"";
    Fail(field, NameText(name) + " is not one of " + choices);
}

// Options start from their defaults, and only the keys present replace them, so an empty object is
// a valid set of options.
DriverBot::Options ReadBot(const Json& value, const std::string& field) {
    Members members(value, field);
    DriverBot::Options options;
    if (const Json* cap = members.Find("max_kmh"))
        options.max_kmh = static_cast<float>(Number(*cap, members.Path("max_kmh"), 1.0, 1000.0));
    if (const Json* stop_at = members.Find("stop_at"))
        options.stop_at = Named<DriverBot::StopAt>(*stop_at, members.Path("stop_at"),
                                                   {{"all", DriverBot::StopAt::All},
                                                    {"required", DriverBot::StopAt::Required},
                                                    {"none", DriverBot::StopAt::None}});
    if (const Json* offset = members.Find("stop_offset"))
        options.stop_offset = static_cast<float>(Number(*offset, members.Path("stop_offset"), -100.0, 100.0));
    if (const Json* dwell = members.Find("dwell"))
        options.dwell = static_cast<float>(Number(*dwell, members.Path("dwell"), 0.0, 3600.0));
    members.RejectOthers();
    return options;
}

// Two numbers, the first within ±first_limit, the second within ±second_limit.
platform::Vector2 Pair(const Json& value, const std::string& field, double first_limit, double second_limit) {
    // The two limits are applied one by one, so the message can name the number at fault, such as
    // "value[1]".
    if (!value.is_array() || value.size() != 2) Fail(field, "expected two numbers");
    return {static_cast<float>(Number(value[0], field + "[0]", -first_limit, first_limit)),
            static_cast<float>(Number(value[1], field + "[1]", -second_limit, second_limit))};
}

// One step is either a click or an action. The action decides which of "value" and "for" it must
// have, may have or must not have, and a wrong combination is refused here, before the run starts.
Scenario::Step ReadStep(const Json& value, const std::string& field) {
    Members members(value, field);
    Scenario::Step step;
    const Json* t = members.Find("t");
    if (!t) Fail(members.Path("t"), "missing");
    step.t = Number(*t, members.Path("t"), 0.0, 1e9);
    if (const Json* wait = members.Find("wait")) step.wait = Number(*wait, members.Path("wait"), 0.0, 1e7);
    const Json* click = members.Find("click");
    const Json* action = members.Find("action");
    if (click) {
        if (action) Fail(members.Path("click"), "a step either clicks or does an action, not both");
        step.click = Text(*click, members.Path("click"));
        if (step.click.empty()) Fail(members.Path("click"), "needs the object path of a button");
        // "value" and "for" have not been asked for at this point, so either of them beside a
        // click is reported as an unknown key.
        members.RejectOthers();
        return step;
    }
    if (!action) Fail(members.Path("action"), "missing (or \"click\" with a button's path)");
    // The table turned round, from name to action, in the form Named wants.
    std::map<std::string, Scenario::Action, std::less<>> names;
    for (const auto& [a, name] : kActions) names.emplace(name, a);
    step.action = Named(*action, members.Path("action"), names);
    const Json* lever = members.Find("value");
    const std::string name(Scenario::ActionName(step.action));
    // The three tests sort the actions by what their value means: a lever position, a count of
    // notches or a pair of numbers. An action that passes none of them must come without a value.
    if (Scenario::TakesPosition(step.action)) {
        if (!lever) Fail(members.Path("value"), "missing: a lever position from 0 to 1");
        step.value = static_cast<float>(Number(*lever, members.Path("value"), 0.0, 1.0));
    } else if (Scenario::TakesNotches(step.action)) {
        if (!lever) Fail(members.Path("value"), "missing: notches, up when positive");
        const int notches =
            Integer(*lever, members.Path("value"), -Scenario::kMaxNotches, Scenario::kMaxNotches);
        // The sign gives the direction, so 0 would be a press that goes nowhere. The count is kept
        // as a float in the same field as a lever position; the action tells which it is.
        if (notches == 0) Fail(members.Path("value"), "a press moves the lever at least one notch");
        step.value = static_cast<float>(notches);
    } else if (Scenario::TakesPair(step.action)) {
        const bool walk = step.action == Scenario::Action::Walk;
        if (!lever)
            Fail(members.Path("value"),
                 walk ? "missing: the stick [x, z]" : "missing: [yaw, pitch] in degrees");
        // A stick stays within ±1 on both axes; a look may turn ±3600 degrees but tilt only ±180,
        // so [400, 20] passes and [20, 400] is refused at "value[1]".
        step.pair = Pair(*lever, members.Path("value"), walk ? 1.0 : 3600.0, walk ? 1.0 : 180.0);
    } else if (lever) {
        Fail(members.Path("value"), name + " takes no value");
    }
    const Json* duration = members.Find("for");
    // Walking has no default length and must give one, the horn sounds for 1 second unless told
    // otherwise, and the other actions refuse "for".
    if (step.action == Scenario::Action::Walk) {
        if (!duration) Fail(members.Path("for"), "missing: seconds to hold the stick");
        step.duration = Number(*duration, members.Path("for"), 0.0, 1e7);
    } else if (step.action == Scenario::Action::Horn) {
        step.duration = duration ? Number(*duration, members.Path("for"), 0.0, 1e7) : 1.0;
    } else if (duration) {
        Fail(members.Path("for"), name + " takes no duration");
    }
    members.RejectOthers();
    return step;
}

// The keys of the top-level object `field` in the order the text gives them, each once.
class TextOrder {
public:
    explicit TextOrder(std::string field) : field_(std::move(field)) {}

    // A parser callback: it sees every key as it is read and keeps every value.
    bool operator()(int depth, Json::parse_event_t event, const Json& parsed) {
        // Only keys matter here. Returning true for the other events keeps the value; false would
        // drop it from the parsed result.
        if (event != Json::parse_event_t::key) return true;
        const std::string& key = parsed.get_ref<const std::string&>();
        // Keys of the root object come at depth 1 and those of its members at depth 2. Each root
        // key sets inside_ anew, so it goes off again at the key after `field`.
        if (depth == 1) inside_ = key == field_;
        // With "prefs": {"b": 1, "a": 2, "b": 3} the keys are b, a: a repeated key keeps its first
        // place, while its value is the last one given, 3.
        if (depth == 2 && inside_ && seen_.insert(key).second) keys_.push_back(key);
        return true;
    }

    const std::vector<std::string>& keys() const { return keys_; }

private:
    std::string field_;
    bool inside_ = false;
    std::set<std::string> seen_;
    std::vector<std::string> keys_;
};

// Walks `order` and not the object, whose keys are sorted. The two have to come from the same
// text, as a key missing from `order` would be left out without a word.
std::vector<Scenario::Pref> ReadPrefs(const Json& value, const std::string& field,
                                      const std::vector<std::string>& order) {
    if (!value.is_object()) Fail(field, "expected an object of settings");
    std::vector<Scenario::Pref> prefs;
    for (const std::string& key : order) {
        // A key of an earlier "prefs" object that a later one of the same name replaced.
        const auto found = value.find(key);
        if (found == value.end()) continue;
        const Json& entry = *found;
        Scenario::Pref pref{key, 0};
        const std::string path = field + "." + KeyText(key);
        // The way a number is written picks the setting's type: 1 is stored as an int, 1.0 as a
        // float. The bounds keep the narrowing within range, so 1e39 is refused and does not
        // overflow the float.
        if (entry.is_number_integer())
            pref.value = Integer(entry, path, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        else if (entry.is_number_float())
            pref.value = static_cast<float>(
                Number(entry, path, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max()));
        else if (entry.is_string())
            pref.value = entry.get<std::string>();
        else
            Fail(path, "expected a whole number, a number or a string");
        prefs.push_back(std::move(pref));
    }
    return prefs;
}

}  // namespace

std::string_view Scenario::ActionName(Action action) {
    // An action that is not in the table gives "?" and no error.
    for (const auto& [a, name] : kActions)
        if (a == action) return name;
    return "?";
}

Scenario Scenario::Parse(std::string_view text) {
    Json root;
    TextOrder prefs_order("prefs");
    try {
        // The parser takes its callback by value. Without std::ref the keys would gather in a
        // copy, and prefs_order would stay empty.
        root = Json::parse(text, std::ref(prefs_order));
    } catch (const Json::exception& e) {
        // A parse error, or a number no double holds (out_of_range).
        // Its text quotes what it last read, which can be any length and hold anything.
        throw ScenarioError("scenario is not valid JSON: " + platform::EchoedText::Printable(e.what()));
    }
    Members members(root, "");
    Scenario s;
    if (const Json* v = members.Find("scene")) {
        s.scene = Text(*v, "scene");
        if (s.scene != "Game" && s.scene != "Menu")
            Fail("scene", NameText(s.scene) + " is not one of \"Game\", \"Menu\"");
    }
    if (const Json* v = members.Find("line")) s.line = Integer(*v, "line", 1, 1000);
    if (const Json* v = members.Find("mission")) s.mission = Integer(*v, "mission", 0, kMissionsPerLine);
    if (const Json* v = members.Find("train")) s.train = Integer(*v, "train", 0, kTrains - 1);
    // Integer returns an int, so a seed given here ends at 2147483647 although the field is
    // unsigned.
    if (const Json* v = members.Find("seed"))
        s.seed = static_cast<uint32_t>(Integer(*v, "seed", 0, std::numeric_limits<int>::max()));
    if (const Json* v = members.Find("prefs")) s.prefs = ReadPrefs(*v, "prefs", prefs_order.keys());
    if (const Json* v = members.Find("stop_after")) s.stop_after = Number(*v, "stop_after", 0.0, 1e7);
    if (const Json* v = members.Find("ads")) {
        const std::string name = Text(*v, "ads");
        const std::optional<platform::HouseAds::Viewer> viewer = platform::HouseAds::ViewerNamed(name);
        if (!viewer) Fail("ads", NameText(name) + " is not one of \"skip\", \"watch\", \"close\"");
        s.ads = *viewer;
    }
    // Read before "bot" and "script", whose checks depend on the driver. The order of the keys in
    // the text plays no part, and without this key the default driver is what they are checked
    // against.
    if (const Json* v = members.Find("driver"))
        s.driver = Named<Driver>(*v, "driver",
                                 {{"bot", Driver::Bot}, {"script", Driver::Script}, {"none", Driver::None}});
    if (const Json* v = members.Find("bot")) {
        if (s.driver != Driver::Bot) Fail("bot", "bot options need \"driver\": \"bot\"");
        s.bot = ReadBot(*v, "bot");
    }
    // Steps may go along with the bot as well as with the script driver; only a run without a
    // driver refuses them, even when the list is empty.
    if (const Json* v = members.Find("script")) {
        if (s.driver == Driver::None) Fail("script", "a script needs \"driver\": \"script\" or \"bot\"");
        if (!v->is_array()) Fail("script", "expected an array of steps");
        // Numbered before sorting, so an error names the step by its place in the text.
        for (size_t i = 0; i < v->size(); ++i)
            s.script.push_back(ReadStep((*v)[i], "script[" + std::to_string(i) + "]"));
        // Steps may be written in any order. Those with the same t keep the order of the text: A
        // at 5, B at 2, C at 5 gives B, A, C.
        std::stable_sort(s.script.begin(), s.script.end(),
                         [](const Step& a, const Step& b) { return a.t < b.t; });
    }
    members.RejectOthers();
    return s;
}
