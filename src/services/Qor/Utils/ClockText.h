#pragma once
#include <chrono>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/net/NetTimeClient.h"
#include "platform/ui/Text.h"
#include "services/Qor/Utils/RunOnState.h"
#include "services/Qor/Utils/TypeTime.h"

namespace Qor::Utils {

// Writes the local time, the network time or both into a text widget at the moment `Run` names
// (usually Periodically, every RunFrequency seconds). Network times arrive later; a failed request
// shows the client's error text instead of a time, and the next run asks again.
class ClockText : public RunOnState {
public:
    // Shown in the failure path while no network-time client is set.
    static constexpr std::string_view kNoClientError = "Network time unavailable";

    TypeTime currentType = TypeTime::local;
    // When unset, the Text on this component's own object is taken at the first run.
    platform::Ref<platform::Text> TimeText;
    // Serves the internet and all modes.
    platform::Ref<platform::NetTimeClient> netTime;

    void RunMethod() override;

private:
    // Asks for the network time; `with_local` adds the line with it converted to local time and a
    // connection check written to the log.
    void RequestNetworkTime(bool with_local);
    void ShowNetworkTime(bool success, const std::string& error, std::chrono::system_clock::time_point utc,
                         bool with_local);
};

}  // namespace Qor::Utils
