#include "sim/SimCommand.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome Command(const std::vector<std::string>& args, const std::string& stdin_text = "") {
    std::istringstream in(stdin_text);
    std::ostringstream out;
    std::ostringstream err;
    const int code = SimCommand::Run(args, in, out, err);
    return {code, out.str(), err.str()};
}

struct BadInput {
    std::vector<std::string> args;
    std::string scenario;
};

void PrintTo(const BadInput& c, std::ostream* os) {
    for (const std::string& arg : c.args) *os << arg << ' ';
    *os << "< " << c.scenario;
}

class SimCommandRejects : public ::testing::TestWithParam<BadInput> {};

TEST_P(SimCommandRejects, WithExitTwoAndOneLine) {
    const Outcome o = Command(GetParam().args, GetParam().scenario);
    EXPECT_EQ(o.code, SimCommand::kBadInput);
    EXPECT_TRUE(o.out.empty()) << o.out;
    ASSERT_FALSE(o.err.empty());
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
}

INSTANTIATE_TEST_SUITE_P(BadInput, SimCommandRejects,
                         ::testing::Values(BadInput{{"--scenario", "-"}, R"({"speed": 1})"},
                                           BadInput{{"--scenario", "-"}, "not json"},
                                           BadInput{{"--scenario", "-"}, R"({"line": 9, "mission": 0})"},
                                           BadInput{{}, ""}, BadInput{{"--scenario"}, ""},
                                           BadInput{{"--scenario", "-", "--fast"}, "{}"},
                                           BadInput{{"--scenario", "-", "--seed", "x"}, "{}"},
                                           BadInput{{"--scenario", "/nonexistent/scenario.json"}, ""}));

TEST(SimCommand, PrintsOneJsonObjectPerLineAndTheSummaryLast) {
    const Outcome o = Command({"--scenario", "-", "--seed", "3"}, R"({"driver": "none", "stop_after": 1})");
    ASSERT_EQ(o.code, SimCommand::kSimulated) << o.err;
    std::istringstream lines(o.out);
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) {
        events.push_back(nlohmann::json::parse(line));
        EXPECT_TRUE(events.back().contains("t")) << line;
    }
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front()["event"], "run_started");
    EXPECT_EQ(events.back()["event"], "summary");
    EXPECT_EQ(events.back()["outcome"], "none");
}

}  // namespace
