/*
 * Takes words off one shared list as they are recognised, so a call sees only what earlier calls
 * left. An option or switch must be taken before Next is called if it may stand in front of a
 * positional word, or Next returns the flag itself. Done comes last and rejects leftovers.
 */
#include "Arguments.h"

#include <algorithm>

std::optional<std::string> Arguments::Option(std::string_view flag) {
    const auto it = std::find(words_.begin(), words_.end(), flag);
    if (it == words_.end()) return std::nullopt;
    if (it + 1 == words_.end()) throw UsageError(std::string(flag) + " needs a value");
    std::string value = *(it + 1);
    // Only the first occurrence goes, so a repeated option stays in the list for Done to report.
    words_.erase(it, it + 2);
    return value;
}

std::string Arguments::RequiredOption(std::string_view flag) {
    std::optional<std::string> value = Option(flag);
    if (!value) throw UsageError("missing " + std::string(flag));
    return *value;
}

bool Arguments::Flag(std::string_view flag) {
    const auto it = std::find(words_.begin(), words_.end(), flag);
    if (it == words_.end()) return false;
    words_.erase(it);
    return true;
}

std::string Arguments::Next(std::string_view what) {
    if (words_.empty()) throw UsageError("missing " + std::string(what));
    std::string word = words_.front();
    words_.erase(words_.begin());
    return word;
}

void Arguments::Done() const {
    if (!words_.empty()) throw UsageError("unexpected argument \"" + words_.front() + "\"");
}
