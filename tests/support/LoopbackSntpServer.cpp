/*
 * Answers SNTP requests from a thread that owns the receive loop, while the test's thread
 * constructs, queries and destroys the server. The constructor binds the socket before starting
 * the thread, and the destructor stops the thread before closing the socket. A reply carries
 * either the fixed time converted to a wire stamp or a raw stamp sent unchanged.
 */
#include "support/LoopbackSntpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

uint64_t ToStamp(std::chrono::system_clock::time_point t) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    // Seconds move from the 1970 epoch to the 1900 one and fill the high half; the low half is a
    // binary fraction, so 500000000 ns becomes 0x80000000.
    const uint64_t value = (static_cast<uint64_t>(ns / 1000000000) + 2208988800ull) << 32;
    return value | (static_cast<uint64_t>(ns % 1000000000) << 32) / 1000000000;
}

// Fills from the last byte back, giving network byte order on any host.
void WriteStamp(uint8_t* p, uint64_t value) {
    for (int i = 7; i >= 0; --i, value >>= 8) p[i] = static_cast<uint8_t>(value & 0xff);
}

}  // namespace

LoopbackSntpServer::LoopbackSntpServer(std::chrono::system_clock::time_point now, bool silent)
    : LoopbackSntpServer(now, silent, std::nullopt) {}

LoopbackSntpServer::LoopbackSntpServer(uint64_t stamp) : LoopbackSntpServer({}, false, stamp) {}

LoopbackSntpServer::LoopbackSntpServer(std::chrono::system_clock::time_point now, bool silent,
                                       std::optional<uint64_t> stamp)
    : now_(now), stamp_(stamp), silent_(silent) {
    socket_ = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port was left at 0, so the system picks a free one and getsockname reads it back.
    if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot bind a UDP port on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
}

LoopbackSntpServer::~LoopbackSntpServer() {
    // Run sees the flag within about 50 ms, its poll timeout, even when no request comes.
    stopping_ = true;
    thread_.join();
    close(socket_);
}

void LoopbackSntpServer::Run() {
    std::array<uint8_t, 48> packet{};
    while (!stopping_) {
        pollfd waiting{socket_, POLLIN, 0};
        if (poll(&waiting, 1, 50) <= 0) continue;
        sockaddr_in from{};
        socklen_t length = sizeof(from);
        const ssize_t got =
            recvfrom(socket_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        // Failed or short reads and silent mode end here, so answered_ counts only requests that
        // got as far as a reply.
        if (got < 48 || silent_) continue;
        std::array<uint8_t, 48> reply{};
        reply[0] = 0x24;                                             // version 4, server
        reply[1] = 2;                                                // stratum
        for (int i = 0; i < 8; ++i) reply[24 + i] = packet[40 + i];  // originate = the client's transmit
        const uint64_t stamp = stamp_ ? *stamp_ : ToStamp(now_);
        WriteStamp(&reply[32], stamp);
        WriteStamp(&reply[40], stamp);
        sendto(socket_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
        ++answered_;
    }
}
