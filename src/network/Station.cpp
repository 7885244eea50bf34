#include "network/Station.h"

#include <limits>

#include "driving/MainController.h"
#include "network/SubwayNode.h"
#include "platform/core/GameObject.h"

std::vector<platform::Ref<PassangerSpot>>& Station::GetPassangerSpots(bool direct) {
    return direct ? direct_spots : revers_spots;
}

platform::Ref<platform::GameObject> Station::GetStopSign(bool direct) const {
    return direct ? direct_stop : revers_stop;
}

void Station::GetExitPoint(bool direct) {
    // Outside a run there is no controller to hand it to.
    if (MainController* controller = MainController::Instance.get())
        controller->currentGetOutPosition = (direct ? direct_exit_point : revers_exit_point)->transform();
}

platform::Ref<platform::Transform> Station::GetCameraSpot(bool direct) const {
    return direct ? direct_cam_trans : revers_cam_trans;
}

void Station::ActivateStationCamera(bool direct, platform::Component& camera) {
    platform::Transform* mount = camera.transform();
    mount->SetParent(&*GetCameraSpot(direct));
    mount->SetLocalPosition(platform::vec3::zero);
    mount->SetLocalEulerAngles(platform::vec3::zero);
}

int Station::NearestToStopWp(bool direct) const {
    const platform::Ref<SubwayNode> node = GetComponent<SubwayNode>();
    const auto& points = direct ? node->WayPointDirect() : node->WayPointRevers();
    const platform::Vector3 sign = GetStopSign(direct)->transform()->position();
    int best = 0;
    float best_distance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const float d = platform::Math::Distance(sign, transform()->TransformPoint(points[i]));
        if (d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

void Station::SetStopSignal(bool active, bool direct) {
    GetStopSign(direct)->SetActive(active);
}

void Station::InitSpots(bool, int) {
    // Filled in by the passengers subsystem: spreads total_passangers over the direction's spots.
}

void Station::GoToTrain(bool, MainTrain*) {
    // Filled in by the passengers subsystem: starts the waiting passengers towards the train's doors.
}

void Station::DoorsClosed(bool) {
    // Filled in by the passengers subsystem: turns back the passengers that cannot make it.
}
