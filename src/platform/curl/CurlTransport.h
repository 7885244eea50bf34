#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/net/WebTransport.h"

namespace platform {

// Downloads with libcurl on one worker thread, one transfer after another (the game asks for a list
// and then one picture, so there is nothing to gain from parallel transfers). Destroying the transport
// aborts the transfer under way at once and drops what is queued.
class CurlTransport : public WebTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Fetch(const std::string& url, const WebLimits& limits, Done done) override;

private:
    struct Job {
        std::string url;
        WebLimits limits;
        Done done;
    };

    void Work();
    Result Transfer(const Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace platform
