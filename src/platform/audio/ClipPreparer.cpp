#include "platform/audio/ClipPreparer.h"

#include <algorithm>
#include <system_error>

namespace platform {

void ClipPreparer::Start(std::vector<std::shared_ptr<const AudioClip>> clips) {
    std::erase_if(clips, [](const auto& clip) { return !clip || clip->made(); });
    if (clips.empty()) return;
    Wait();
    working_ = true;
    try {
        worker_ = std::thread([this, clips = std::move(clips)] {
            for (const auto& clip : clips) clip->samples();
            working_.store(false, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        working_ = false;
        // No threads here (a browser page without them): each clip is made at its first play.
    }
}

void ClipPreparer::Wait() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace platform
