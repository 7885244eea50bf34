#include "platform/audio/ClipPreparer.h"

#include <algorithm>
#include <system_error>

namespace platform {

void ClipPreparer::Start(std::vector<std::shared_ptr<const AudioClip>> clips) {
    std::erase_if(clips, [](const auto& clip) { return !clip || clip->made(); });
    if (clips.empty()) return;
    Wait();
    try {
        worker_ = std::thread([clips = std::move(clips)] {
            for (const auto& clip : clips) clip->samples();
        });
    } catch (const std::system_error&) {
        // No threads here (a browser page without them): each clip is made at its first play.
    }
}

void ClipPreparer::Wait() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace platform
