#pragma once

namespace platform {
class GameObject;
}

// The train that passes on the other track: a plain four-car body in one mesh, its front on the
// object's origin and its length behind it along -Z, as the controller drives it nose first from one
// end of a segment to the other.
class BackgroundTrain {
public:
    BackgroundTrain() = delete;

    static platform::GameObject* Build();
};
