#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MainTrain;
class PassangerSpot;

// The platform of a station segment, beside its SubwayNode. Each pair of fields serves the two travel
// directions: "direct" for trains going towards `next`, "revers" for those going towards `prev`. The
// operations take `direct` = not the controller's `revers`.
//
// Everything but `name` is set on the station templates.
class Station : public platform::Component {
public:
    // Display name, given by the line description; missions and the minimap find stations by it.
    std::string name;
    platform::Ref<platform::Transform> direct_cam_trans;
    platform::Ref<platform::Transform> revers_cam_trans;
    // Same side for both directions.
    bool platform_at_right = false;
    std::vector<platform::Ref<PassangerSpot>> direct_spots;
    std::vector<platform::Ref<PassangerSpot>> revers_spots;
    // Stop tolerance around the stop sign, in scene units.
    float stop_distance_offset = 3.0f;
    // Where the player's train must come to rest.
    platform::Ref<platform::GameObject> direct_stop;
    platform::Ref<platform::GameObject> revers_stop;
    // Where the driver is put on leaving the cabin.
    platform::Ref<platform::GameObject> direct_exit_point;
    platform::Ref<platform::GameObject> revers_exit_point;
    // Where a figure leaving a train may be put.
    std::vector<platform::Ref<platform::Transform>> spawnPoints;

    std::vector<platform::Ref<PassangerSpot>>& GetPassangerSpots(bool direct);
    platform::Ref<platform::GameObject> GetStopSign(bool direct) const;
    // Makes the direction's exit point the driving controller's currentGetOutPosition.
    void GetExitPoint(bool direct);
    platform::Ref<platform::Transform> GetCameraSpot(bool direct) const;
    // Mounts `camera` on the direction's camera spot, looking along it.
    void ActivateStationCamera(bool direct, platform::Component& camera);
    // Index of the way-point of the direction's track nearest to its stop sign; the first of equal
    // distances wins, an empty track gives 0.
    int NearestToStopWp(bool direct) const;
    void SetStopSignal(bool active, bool direct);

    // Boarding: fill the direction's spots with waiting passengers, send them to the train, end it.
    void InitSpots(bool direct, int total_passangers);
    void GoToTrain(bool direct, MainTrain* train);
    void DoorsClosed(bool direct);
};
