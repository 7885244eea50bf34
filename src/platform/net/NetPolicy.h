#pragma once
#include <sys/socket.h>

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
};

}  // namespace platform
