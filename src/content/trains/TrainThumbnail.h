#pragma once
#include <memory>

namespace platform {
struct Sprite;
}

// The picture of a catalogue train that the shop's cards and the train screen show: its cab car drawn
// from the train's own meshes, three-quarters from the front, made the first time it is asked for and
// shared after that.
class TrainThumbnail {
public:
    TrainThumbnail() = delete;

    static constexpr int kWidth = 360;
    static constexpr int kHeight = 120;

    // Null for a number outside the catalogue.
    static std::shared_ptr<const platform::Sprite> For(int train);
};
