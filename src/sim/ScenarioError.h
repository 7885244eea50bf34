#pragma once
#include <stdexcept>
#include <string>

// A scenario that cannot be run as written: a key nobody knows, a value of the wrong kind or out of its
// range. The message names the offending field and fits on one line.
class ScenarioError : public std::runtime_error {
public:
    explicit ScenarioError(const std::string& message) : std::runtime_error(message) {}
};
