/*
 * Stores a download's outcome and hands out waits on it.
 */
#include "platform/net/WebRequest.h"

#include <utility>

namespace platform {

WaitUntil WebRequest::Wait() const {
    // Captures a bare pointer, so the request must outlive the wait.
    return WaitUntil([this] { return done_; });
}

void WebRequest::Complete(std::string body, std::string error) {
    done_ = true;
    error_ = std::move(error);
    body_ = error_.empty() ? std::move(body) : std::string();
}

}  // namespace platform
