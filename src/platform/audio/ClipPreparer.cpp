#include "platform/audio/ClipPreparer.h"

#include <algorithm>

namespace platform {

void ClipPreparer::Start(std::vector<std::shared_ptr<const AudioClip>> clips) {
    std::erase_if(clips, [](const auto& clip) { return !clip || clip->made(); });
    if (clips.empty()) return;
    Wait();
    worker_ = std::thread([clips = std::move(clips)] {
        for (const auto& clip : clips) clip->samples();
    });
}

void ClipPreparer::Wait() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace platform
