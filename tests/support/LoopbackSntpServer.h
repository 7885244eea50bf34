#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

// An SNTP responder on 127.0.0.1 for tests of the network time: answers every request with a fixed
// time, or stays silent.
class LoopbackSntpServer {
public:
    // `now` is the time it tells; silent servers read requests and never answer.
    explicit LoopbackSntpServer(std::chrono::system_clock::time_point now, bool silent = false);
    // Tells `stamp` as it stands on the wire (seconds since 1900 in the high 32 bits) in both its
    // receive and transmit stamps.
    explicit LoopbackSntpServer(uint64_t stamp);
    ~LoopbackSntpServer();

    int port() const { return port_; }
    int answered() const { return answered_; }

private:
    LoopbackSntpServer(std::chrono::system_clock::time_point now, bool silent, std::optional<uint64_t> stamp);
    void Run();

    std::chrono::system_clock::time_point now_;
    std::optional<uint64_t> stamp_;
    bool silent_;
    int socket_ = -1;
    int port_ = 0;
    std::atomic<int> answered_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};
