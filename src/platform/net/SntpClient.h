#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "platform/net/NetTimeClient.h"

namespace platform {

// Network time from an SNTP server (RFC 4330) over UDP. Each request is one exchange on a thread of
// its own; its reply reaches the main thread through the frame loop, and only while this component
// lives. The time given is the server's clock corrected for the round trip.
class SntpClient : public NetTimeClient {
public:
    std::string server = "pool.ntp.org";
    int port = 123;
    float timeout_seconds = 3.0f;

    ~SntpClient() override;

    void RequestUtcTime(TimeReply on_reply) override;
    void CheckConnection(ConnectionReply on_reply) override;

    struct Answer {
        bool ok = false;
        std::string error;
        std::chrono::system_clock::time_point utc;
    };
    // One exchange, blocking; public for the tests of the wire format. Gives up early once `stop` is set.
    static Answer Exchange(const std::string& server, int port, float timeout_seconds,
                           const std::atomic<bool>& stop);

private:
    void Ask(std::function<void(const Answer&)> on_answer);

    // Shared with the request threads, which may outlive this component.
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace platform
