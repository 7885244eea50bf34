#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/Routine.h"

namespace platform {

// One download, as the game sees it: started by Web, completed on the main thread at the start of a
// frame. A routine waits for it with `co_await request->Wait();`. Only its holders see the result, so a
// download whose routine died with its component (or its scene) completes into nothing.
class WebRequest {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Done with a body inside the limits.
    bool succeeded() const { return done_ && error_.empty(); }
    // The body as text; empty until done and after a failure.
    const std::string& text() const { return body_; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(body_.data()), body_.size()};
    }
    const std::string& error() const { return error_; }

    WaitUntil Wait() const;

    // Called once, on the main thread, by Web.
    void Complete(std::string body, std::string error);

private:
    std::string url_;
    bool done_ = false;
    std::string body_;
    std::string error_;
};

}  // namespace platform
