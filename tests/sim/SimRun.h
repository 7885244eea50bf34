#pragma once
// One scenario run through the library, its lines kept for the checks.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "sim/Scenario.h"
#include "sim/ScenarioRunner.h"

struct SimRun {
    using Json = nlohmann::ordered_json;

    // Every line, the summary last.
    std::vector<Json> lines;

    static SimRun Of(const std::string& scenario, const ScenarioRunner::Settings& settings = {}) {
        SimRun run;
        ScenarioRunner::Run(Scenario::Parse(scenario), settings,
                            [&run](const Json& line) { run.lines.push_back(line); });
        return run;
    }

    const Json& summary() const { return lines.back(); }

    std::vector<Json> Events(std::string_view name) const {
        std::vector<Json> found;
        for (const Json& line : lines)
            if (line["event"] == name) found.push_back(line);
        return found;
    }

    // The lines of the frame at `t`.
    std::vector<Json> At(double t) const {
        std::vector<Json> found;
        for (const Json& line : lines)
            if (line["t"].get<double>() == t) found.push_back(line);
        return found;
    }
};
