#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Bad input on the command line; the tool prints it with the usage hint and exits with status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words after the program name. Options ("--seed 7") are taken out by name wherever they stand;
// what is left are the positional words, read in order.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    // The value after `flag`, taken out with it; nothing when the flag is absent.
    std::optional<std::string> Option(std::string_view flag);
    std::string RequiredOption(std::string_view flag);
    // Whether the switch `flag` was given, taking it out.
    bool Flag(std::string_view flag);
    // The next positional word; `what` names it in the complaint when there is none.
    std::string Next(std::string_view what);
    // Anything not taken by now is a mistake of the caller's.
    void Done() const;

private:
    std::vector<std::string> words_;
};
