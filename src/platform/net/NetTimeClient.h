#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace platform {

// Asks a network time service for the current time. A component, so a scene places one and others
// hold it through a Ref.
//
// Contract for implementations: both requests return at once; the reply comes later, exactly once,
// on the main thread, through the handler given with that request (never from inside the call). Any
// number of requests may be outstanding; none waits for an earlier one. Requests still pending when
// the client is destroyed are dropped without a reply.
class NetTimeClient : public Component {
public:
    // success false: `error` says why in words fit to show the player and `utc` means nothing.
    using TimeReply = std::function<void(bool success, const std::string& error,
                                         std::chrono::system_clock::time_point utc)>;
    using ConnectionReply = std::function<void(bool connected)>;

    virtual void RequestUtcTime(TimeReply on_reply) = 0;
    virtual void CheckConnection(ConnectionReply on_reply) = 0;
};

}  // namespace platform
