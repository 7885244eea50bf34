/*
 * Keeps one process-wide switch and answers whether an address or host may be reached under it.
 * The environment sets the switch when it is first consulted, and SetLoopbackOnly replaces that
 * value. Allows judges a resolved address, AllowsHost the host as text, without resolving it.
 */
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
    // Unset, empty or exactly "0" means off; other values, even "false", turn it on.
    return value && *value && std::strcmp(value, "0") != 0;
}

std::atomic<bool>& LoopbackOnly() {
    // Process-wide: what the environment (or a test) allows this program to reach.
    static std::atomic<bool> only{FromEnvironment()};
    return only;
}

bool IsLoopback(const in_addr& v4) {
    return (ntohl(v4.s_addr) >> 24) == 127;
}

bool IsLoopback(const in6_addr& v6) {
    return IN6_IS_ADDR_LOOPBACK(&v6);
}

bool IsLoopback(const sockaddr* address) {
    if (address->sa_family == AF_INET) return IsLoopback(reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
    if (address->sa_family == AF_INET6) return IsLoopback(reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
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
    in_addr v4{};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1) return IsLoopback(v4);
    in6_addr v6{};
    // "[::1]" passes, a bare "::1" does not.
    return name.size() > 2 && name.front() == '[' && name.back() == ']' &&
           inet_pton(AF_INET6, name.substr(1, name.size() - 2).c_str(), &v6) == 1 && IsLoopback(v6);
}

}  // namespace platform
