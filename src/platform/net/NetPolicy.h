#pragma once
#include <sys/socket.h>

#include <string_view>

namespace platform {

// Where the game may connect. Test runs set METRO_LOOPBACK_ONLY=1 in the environment so that no test,
// whatever scene it opens, reaches past 127.0.0.1 / ::1: downloads and time requests to any other
// address fail as if the network were down.
class NetPolicy {
public:
    static bool loopbackOnly();
    static void SetLoopbackOnly(bool only);
    // Whether a connection to this resolved address is allowed.
    static bool Allows(const sockaddr* address);
    // Whether a link to this host may be followed: a name, an IPv4 address or a bracketed IPv6
    // address as a URL writes it. Held to loopback, only "localhost" and loopback addresses written
    // out pass ("127.0.0.1.example.com" is a name anyone can own).
    static bool AllowsHost(std::string_view host);
};

}  // namespace platform
