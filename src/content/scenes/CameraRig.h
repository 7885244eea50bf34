#pragma once

class MainController;
class MainTrain;

namespace platform {
class RainEffect;
class Transform;
}  // namespace platform

// The run's one camera and the mounts it moves between:
//   0  the driving view, on a base above the cab whose rotation the view starts from;
//   1  the free cabin view, filled in by the train when it is placed (left empty here);
//   2  a chase view along the roofs from behind the cab, which the tunnel zones swap for the next
//      one;
//   3  a side view from beside the cab, low enough for every tunnel.
// Stations add their own spot while the train stands at them.
class CameraRig {
public:
    struct Built {
        platform::Transform* driving_mount = nullptr;
        // Hangs under the camera, so it rains wherever the view goes.
        platform::RainEffect* rain = nullptr;
    };

    CameraRig() = delete;

    static Built Build(MainController& controller, MainTrain& head);
};
