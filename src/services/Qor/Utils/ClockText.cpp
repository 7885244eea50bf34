/*
 * Puts a clock line into a text widget each time the base class calls RunMethod. Local time is
 * written at once, while the other modes go through RequestNetworkTime, whose callback ends in
 * ShowNetworkTime. Each reply overwrites the whole text, so with several requests under way the
 * last to arrive stays on screen.
 */
#include "services/Qor/Utils/ClockText.h"

#include "platform/core/Log.h"
#include "services/Qor/Utils/WallClock.h"

namespace Qor::Utils {

void ClockText::RunMethod() {
    // Found once and kept; ShowNetworkTime relies on it being set here.
    if (!TimeText) TimeText = GetComponent<platform::Text>();
    switch (currentType) {
        case TypeTime::local:
            TimeText->text = "Local time = " + WallClock::Format(WallClock::Now());
            break;
        case TypeTime::internet:
            RequestNetworkTime(false);
            break;
        case TypeTime::all:
            RequestNetworkTime(true);
            break;
    }
}

void ClockText::RequestNetworkTime(bool with_local) {
    // Replies come after this run; the text may be gone by then.
    const platform::Ref<ClockText> self = this;
    auto on_time = [self, with_local](bool success, const std::string& error,
                                      std::chrono::system_clock::time_point utc) {
        if (self) self->ShowNetworkTime(success, error, utc, with_local);
    };
    auto on_connection = [](bool connected) {
        platform::Log::Info(std::string("Connection: ") + (connected ? "True" : "False"));
    };
    // Without a client the modes behave as if the service could not be reached.
    if (!netTime) {
        // Called directly, so the error text appears within this same run.
        on_time(false, std::string(kNoClientError), {});
        if (with_local) on_connection(false);
        return;
    }
    netTime->RequestUtcTime(on_time);
    // Independent of the time request: its result goes only to the log, never to the widget.
    if (with_local) netTime->CheckConnection(on_connection);
}

void ClockText::ShowNetworkTime(bool success, const std::string& error,
                                std::chrono::system_clock::time_point utc, bool with_local) {
    if (!success) {
        TimeText->text = error;
        return;
    }
    std::string shown = "Network time (UTC+0) = " + WallClock::Format(utc);
    // Both lines come from the same instant, so they differ only by the local offset.
    if (with_local) shown += "\nTo local time = " + WallClock::Format(WallClock::FromUtc(utc));
    TimeText->text = shown;
}

}  // namespace Qor::Utils
