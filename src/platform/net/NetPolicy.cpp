#include "platform/net/NetPolicy.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

bool FromEnvironment() {
    const char* value = std::getenv("METRO_LOOPBACK_ONLY");
    return value && *value && std::strcmp(value, "0") != 0;
}

std::atomic<bool>& LoopbackOnly() {
    // Process-wide: what the environment (or a test) allows this program to reach.
    static std::atomic<bool> only{FromEnvironment()};
    return only;
}

bool IsLoopback(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        return (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
    }
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
    }
    return false;
}

}  // namespace

bool NetPolicy::loopbackOnly() {
    return LoopbackOnly().load();
}

void NetPolicy::SetLoopbackOnly(bool only) {
    LoopbackOnly().store(only);
}

bool NetPolicy::Allows(const sockaddr* address) {
    return address && (!loopbackOnly() || IsLoopback(address));
}

bool NetPolicy::AllowsHost(std::string_view host) {
    if (!loopbackOnly()) return true;
    std::string name(host);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "localhost") return true;
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    if (inet_pton(AF_INET, name.c_str(), &v4.sin_addr) == 1) return IsLoopback(reinterpret_cast<sockaddr*>(&v4));
    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    return name.size() > 2 && name.front() == '[' && name.back() == ']' &&
           inet_pton(AF_INET6, name.substr(1, name.size() - 2).c_str(), &v6.sin6_addr) == 1 &&
           IsLoopback(reinterpret_cast<sockaddr*>(&v6));
}

}  // namespace platform
