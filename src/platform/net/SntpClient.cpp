#include "platform/net/SntpClient.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <thread>

#include "platform/core/MainThreadQueue.h"
#include "platform/core/Object.h"
#include "platform/net/NetPolicy.h"

namespace platform {

namespace {

using Clock = std::chrono::system_clock;

// NTP counts seconds from 1900, Unix from 1970.
constexpr uint64_t kNtpToUnix = 2208988800ull;
constexpr size_t kPacket = 48;

// Packs whole seconds into the high 32 bits and the fraction, in units of 1/2^32 second, into the
// low 32. Half a second becomes 2^31. The remainder is below 10^9, so shifting it left by 32 still
// fits in 64 bits.
uint64_t ToNtp(Clock::time_point t) {
    const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    const uint64_t seconds = static_cast<uint64_t>(since / 1000000000) + kNtpToUnix;
    const uint64_t fraction = (static_cast<uint64_t>(since % 1000000000) << 32) / 1000000000;
    return (seconds << 32) | fraction;
}

// Seconds since 1970 of a stamp. The stamp's seconds wrap round in 2036: by RFC 4330 section 3 a
// stamp with the top bit clear is of the next era, counted from 2036-02-07 06:28:16 UTC, which puts
// every stamp between 1968 and 2104.
double NtpSeconds(uint64_t ntp) {
    const uint64_t seconds = ntp >> 32;
    const uint64_t era_start = (seconds & 0x80000000u) ? 0 : (1ull << 32);
    return static_cast<double>(seconds + era_start) - static_cast<double>(kNtpToUnix) +
           static_cast<double>(ntp & 0xffffffffu) / 4294967296.0;
}

// No clock this game runs on can read earlier than the year this code was written, nor a lifetime
// later: an answer outside is a broken or lying server, not the time.
bool Plausible(double unix_seconds) {
    using namespace std::chrono;
    constexpr double kEarliest = duration<double>(sys_days{year{2026} / 1 / 1}.time_since_epoch()).count();
    constexpr double kLatest = duration<double>(sys_days{year{2100} / 1 / 1}.time_since_epoch()).count();
    return unix_seconds >= kEarliest && unix_seconds < kLatest;
}

double UnixSeconds(Clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}

// Stamps travel with the highest byte first; building them byte by byte works whatever the
// machine's byte order.
uint64_t ReadStamp(const uint8_t* p) {
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = (value << 8) | p[i];
    return value;
}

void WriteStamp(uint8_t* p, uint64_t value) {
    for (int i = 7; i >= 0; --i, value >>= 8) p[i] = static_cast<uint8_t>(value & 0xff);
}

// Closes the descriptor on every way out of Exchange, including the early failures.
struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) close(fd);
    }
};

struct AddressList {
    addrinfo* list = nullptr;
    ~AddressList() {
        if (list) freeaddrinfo(list);
    }
};

SntpClient::Answer Failure(std::string error) {
    return {false, "Network time: " + std::move(error), {}};
}

}  // namespace

SntpClient::Answer SntpClient::Exchange(const std::string& server, int port, float timeout_seconds,
                                        const std::atomic<bool>& stop) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    AddressList addresses;
    const std::string service = std::to_string(port);
    if (getaddrinfo(server.c_str(), service.c_str(), &hints, &addresses.list) != 0 || !addresses.list)
        return Failure("cannot find the time server " + server);
    const addrinfo* target = addresses.list;
    if (!NetPolicy::Allows(target->ai_addr))
        return Failure("the time server " + server + " is not reachable here");

    Socket socket_;
    socket_.fd = socket(target->ai_family, target->ai_socktype, target->ai_protocol);
    if (socket_.fd < 0 || connect(socket_.fd, target->ai_addr, target->ai_addrlen) != 0)
        return Failure("cannot reach the time server " + server);

    std::array<uint8_t, kPacket> request{};
    request[0] = 0x23;  // no leap warning, version 4, client
    const Clock::time_point sent = Clock::now();
    const uint64_t sent_stamp = ToNtp(sent);
    WriteStamp(&request[40], sent_stamp);
    if (send(socket_.fd, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size()))
        return Failure("cannot reach the time server " + server);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout_seconds);
    std::array<uint8_t, 512> reply{};
    while (!stop) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd waiting{socket_.fd, POLLIN, 0};
        // Short slices so a closing game never waits for a silent server.
        if (poll(&waiting, 1, static_cast<int>(std::min<long long>(left.count(), 100))) <= 0) continue;
        const ssize_t got = recv(socket_.fd, reply.data(), reply.size(), 0);
        const Clock::time_point received = Clock::now();
        if (got < static_cast<ssize_t>(kPacket)) continue;
        const int mode = reply[0] & 0x7;
        const int stratum = reply[1];
        // Only an answer to this request counts: a server reply that echoes our stamp.
        if ((mode != 4 && mode != 5) || ReadStamp(&reply[24]) != sent_stamp) continue;
        if (stratum == 0) return Failure("the time server " + server + " refused the request");
        // Leap indicator 3: the server's own clock is not set.
        if ((reply[0] >> 6) == 3) return Failure("the time server " + server + " has no time to tell");
        // A transmit stamp of 0 is a server that sent no time at all (RFC 4330 section 5).
        if (ReadStamp(&reply[40]) == 0) return Failure("the time server " + server + " sent no time");
        const double t1 = UnixSeconds(sent), t4 = UnixSeconds(received);
        const double t2 = NtpSeconds(ReadStamp(&reply[32])), t3 = NtpSeconds(ReadStamp(&reply[40]));
        if (!Plausible(t2) || !Plausible(t3)) return Failure("the time server " + server + " told an impossible time");
        const double offset = ((t2 - t1) + (t3 - t4)) / 2.0;
        const auto utc =
            received + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(offset));
        return {true, {}, utc};
    }
    return Failure("no answer from the time server " + server);
}

// Does not wait for the threads. One that is polling sees the flag within about 100 ms, while one
// inside the name lookup finishes that first.
SntpClient::~SntpClient() {
    *stop_ = true;
}

void SntpClient::Ask(std::function<void(const Answer&)> on_answer) {
    const Ref<SntpClient> self = this;
    std::thread([self, queue = MainThreadQueue::Shared(), stop = stop_, server = server, port = port,
                 timeout = timeout_seconds, on_answer = std::move(on_answer)]() mutable {
        Answer answer = Exchange(server, port, timeout, *stop);
        if (*stop) return;
        queue->Post([self, answer = std::move(answer), on_answer = std::move(on_answer)] {
            if (self) on_answer(answer);
        });
    }).detach();
}

void SntpClient::RequestUtcTime(TimeReply on_reply) {
    Ask([on_reply = std::move(on_reply)](const Answer& answer) {
        on_reply(answer.ok, answer.error, answer.utc);
    });
}

// Runs a full time exchange and drops the time: connected means that the time server gave a usable
// answer.
void SntpClient::CheckConnection(ConnectionReply on_reply) {
    Ask([on_reply = std::move(on_reply)](const Answer& answer) { on_reply(answer.ok); });
}

}  // namespace platform
