#pragma once

namespace platform {
class GameObject;
}

// The train that passes on the other track: one of the catalogue's train models, cab car first, its
// head lamps lit and shining ahead and its tail lamps lit, its front on the object's origin and its
// length behind it along -Z, as the controller drives it nose first from one end of a segment to the
// other.
class BackgroundTrain {
public:
    BackgroundTrain() = delete;

    // `model` is an index into the train catalogue (taken modulo its size).
    static platform::GameObject* Build(int model);
};
