#include "sim/SimCommand.h"

#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "platform/app/CommandLineNumber.h"
#include "platform/core/BrokenAsset.h"
#include "platform/core/EchoedText.h"
#include "sim/Scenario.h"
#include "sim/ScenarioError.h"
#include "sim/ScenarioRunner.h"
#include "sim/SimBatch.h"

namespace {

struct Arguments {
    std::string scenario;
    bool list_widgets = false;
    ScenarioRunner::Settings settings;
};

// Throws ScenarioError for anything it does not understand.
Arguments Parse(const std::vector<std::string>& args) {
    Arguments parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--realtime") {
            parsed.settings.realtime = true;
            continue;
        }
        if (flag == "--list-widgets") {
            parsed.list_widgets = true;
            continue;
        }
        if (flag != "--scenario" && flag != "--seed" && flag != "--data-dir" && flag != "--assets")
            throw ScenarioError("unknown argument " + platform::EchoedText::Quoted(flag));
        if (i + 1 == args.size()) throw ScenarioError(flag + " needs a value");
        const std::string& value = args[++i];
        if (flag == "--scenario") {
            parsed.scenario = value;
        } else if (flag == "--data-dir") {
            parsed.settings.data_dir = value;
        } else if (flag == "--assets") {
            parsed.settings.assets_dir = value;
        } else {
            std::string error;
            const auto seed = platform::CommandLineNumber::Whole(flag, value, 0, UINT32_MAX, error);
            if (!seed) throw ScenarioError(error);
            parsed.settings.seed = static_cast<uint32_t>(*seed);
        }
    }
    if (parsed.scenario.empty())
        throw ScenarioError(
            "usage: metro-sim --scenario FILE|- [--seed N] [--realtime] [--data-dir DIR] [--assets DIR] "
            "[--list-widgets], or --batch FILE... [-j N] (see --batch)");
    return parsed;
}

std::string ReadScenario(const std::string& name, std::istream& in) {
    if (name == "-") return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::ifstream file(name, std::ios::binary);
    if (!file) throw ScenarioError("cannot read scenario file " + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

int SimCommand::Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err, std::ostream* log) {
    if (SimBatch::Wanted(args)) return SimBatch::Run(args, out, err);
    try {
        Arguments arguments = Parse(args);
        if (log) arguments.settings.log = [log](std::string_view text) { *log << text; };
        const Scenario scenario = Scenario::Parse(ReadScenario(arguments.scenario, in));
        if (arguments.list_widgets) {
            for (const std::string& line : ScenarioRunner::ListWidgets(scenario, arguments.settings))
                out << line << '\n';
            return kSimulated;
        }
        std::string save_problem;
        const ScenarioRunner::Json summary = ScenarioRunner::Run(
            scenario, arguments.settings,
            [&out](const ScenarioRunner::Json& line) { out << line.dump() << '\n' << std::flush; },
            &save_problem);
        if (!summary["saved"].get<bool>()) {
            err << "metro-sim: the run's progress could not be saved: " << save_problem << '\n';
            return kNotSaved;
        }
        return kSimulated;
    } catch (const ScenarioError& e) {
        err << "metro-sim: " << e.what() << '\n';
        return kBadInput;
    } catch (const platform::BrokenAsset& e) {
        err << "metro-sim: " << e.what() << '\n';
        return kBrokenAsset;
    } catch (const std::exception& e) {
        err << "metro-sim: internal error: " << e.what() << '\n';
        return kInternalError;
    }
}
