#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A content file the game cannot do without is missing, unreadable, malformed or points at what does
// not exist. Raised where a scene is built, it ends the session: played on, the scene would run with
// no line under the train and fail the same way every frame.
class BrokenAsset : public std::runtime_error {
public:
    explicit BrokenAsset(const std::string& damage) : std::runtime_error("damaged asset: " + damage) {}
};

}  // namespace platform
