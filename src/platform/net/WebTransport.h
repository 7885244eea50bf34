#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

struct WebLimits {
    size_t max_bytes;
    double timeout_seconds;
};

// Fetches the bytes behind a URL; the platform supplies one (libcurl on the desktop).
//
// Contract: Fetch returns at once and calls `done` exactly once, later, from any thread, with the
// body or a failure. A body over `max_bytes` or a transfer over `timeout_seconds` is a failure. The
// URL has been checked to be http or https; redirects must stay on those schemes. Pending fetches
// may be abandoned when the transport is destroyed (their `done` is then never called).
class WebTransport {
public:
    struct Result {
        bool ok = false;
        std::string body;
        std::string error;  // words for the log when !ok
    };
    using Done = std::function<void(Result)>;

    virtual ~WebTransport() = default;
    virtual void Fetch(const std::string& url, const WebLimits& limits, Done done) = 0;
};

}  // namespace platform
