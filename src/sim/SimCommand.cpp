/*
 * Turns one metro-sim command line into a simulated run and an exit status. The arguments are
 * parsed into runner settings, the scenario comes from a file, standard input or a recorded
 * replay, and ScenarioRunner either lists widgets or runs it, with event lines written as they
 * arrive. Helpers report trouble by throwing ScenarioError, which Run turns into one line on the
 * error stream and a status. A batch is handed to SimBatch, which calls back into Run for each
 * file.
 */
#include "sim/SimCommand.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "platform/app/CommandLineNumber.h"
#include "platform/core/BrokenAsset.h"
#include "platform/core/EchoedText.h"
#include "sim/Replay.h"
#include "sim/Scenario.h"
#include "sim/ScenarioError.h"
#include "sim/ScenarioRunner.h"
#include "sim/SimBatch.h"

namespace {

// An empty name stands for an option that was not given; the checks at the end of Parse and the
// choices in Run rely on this.
struct Arguments {
    std::string scenario;
    std::string record;
    std::string replay;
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
        if (flag != "--scenario" && flag != "--seed" && flag != "--data-dir" && flag != "--assets" &&
            flag != "--record" && flag != "--replay")
            throw ScenarioError("unknown argument " + platform::EchoedText::Quoted(flag));
        if (i + 1 == args.size()) throw ScenarioError(flag + " needs a value");
        // The next argument is taken as the value whatever it looks like, which is what lets
        // `--scenario -` through. When an option is repeated, the last value wins.
        const std::string& value = args[++i];
        if (flag == "--scenario") {
            parsed.scenario = value;
        } else if (flag == "--record") {
            parsed.record = value;
        } else if (flag == "--replay") {
            parsed.replay = value;
        } else if (flag == "--data-dir") {
            parsed.settings.data_dir = value;
        } else if (flag == "--assets") {
            parsed.settings.assets_dir = value;
        } else {
            std::string error;
            // The upper bound matches the 32-bit seed, so the cast below cannot lose digits.
            const auto seed = platform::CommandLineNumber::Whole(flag, value, 0, UINT32_MAX, error);
            if (!seed) throw ScenarioError(error);
            parsed.settings.seed = static_cast<uint32_t>(*seed);
        }
    }
    // True when both names are empty or both are set: exactly one source must be given, so
    // `--scenario a --replay b` ends here just as an empty command line does.
    if (parsed.scenario.empty() == parsed.replay.empty())
        throw ScenarioError(
            "usage: metro-sim --scenario FILE|- [--record FILE] [--seed N] [--realtime] [--data-dir DIR] "
            "[--assets DIR] [--list-widgets], or --replay FILE [--realtime] [--assets DIR], or --batch FILE... [-j N] "
            "(see --batch)");
    if (!parsed.replay.empty() && (!parsed.record.empty() || parsed.settings.seed || !parsed.settings.data_dir.empty() ||
                                   parsed.list_widgets))
        throw ScenarioError("--replay plays a run as it was: no --record, --seed, --data-dir or --list-widgets");
    return parsed;
}

Replay ReadReplay(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    if (!file) throw ScenarioError("cannot read replay file " + platform::EchoedText::Quoted(name));
    // Room for one byte past the limit: a file that is too long reaches Decode longer than
    // kMaxFileBytes instead of being cut to a length that looks allowed, while memory use stays
    // bounded.
    std::string bytes(Replay::kMaxFileBytes + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Cuts the buffer to what was really read; without it a short file would carry a tail of zero
    // bytes into Decode.
    bytes.resize(static_cast<size_t>(file.gcount()));
    try {
        return Replay::Decode(bytes);
    } catch (const ReplayError& e) {
        throw ScenarioError("--replay " + platform::EchoedText::Quoted(name) + ": " + e.what());
    }
}

// Written whole or not at all: a run cut short never leaves half a replay under the name.
void WriteReplay(const std::string& name, const Replay& replay) {
    const std::string bytes = replay.Encode();
    const std::string part = name + ".part";
    {
        // The inner scope closes the file before it is renamed.
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream in a failed state, so this one test after the
        // flush covers all three steps, and the rename is not reached with incomplete bytes.
        if (!file.flush()) throw ScenarioError("--record: cannot write " + platform::EchoedText::Quoted(name));
    }
    std::error_code ec;
    std::filesystem::rename(part, name, ec);
    if (ec) throw ScenarioError("--record: cannot write " + platform::EchoedText::Quoted(name));
}

std::string ReadScenario(const std::string& name, std::istream& in) {
    // Reads the stream to its end, so a scenario typed by hand is parsed only after end of input.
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
    // Must come before Parse, which knows no --batch and would reject it as an unknown argument.
    if (SimBatch::Wanted(args)) return SimBatch::Run(args, out, err);
    try {
        Arguments arguments = Parse(args);
        if (log) arguments.settings.log = [log](std::string_view text) { *log << text; };
        // The settings hold plain pointers to this replay and to the record below, so both are
        // declared here, where they outlive the call to the runner.
        std::optional<Replay> replay;
        if (!arguments.replay.empty()) replay = ReadReplay(arguments.replay);
        Replay record;
        if (replay) arguments.settings.replay = &*replay;
        if (!arguments.record.empty()) arguments.settings.record = &record;
        const Scenario scenario =
            replay ? replay->Start() : Scenario::Parse(ReadScenario(arguments.scenario, in));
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
        // Written before the save is checked, so a run whose progress could not be stored still
        // leaves its recording. If this write fails too, its ScenarioError decides the status:
        // kBadInput, not kNotSaved.
        if (!arguments.record.empty()) WriteReplay(arguments.record, record);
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
        // Handlers are tried in order, so this general one has to stay last or it could take
        // errors meant for the specific ones above.
        err << "metro-sim: internal error: " << e.what() << '\n';
        return kInternalError;
    }
}
