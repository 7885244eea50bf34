/*
 * Serves both tracks of a station by choosing between paired fields with the `direct` flag.
 * Boarding runs over one direction's spots in three calls: InitSpots hands out the passengers,
 * GoToTrain sends them off, DoorsClosed tells the spots it is over.
 */
#include "network/Station.h"

#include <limits>

#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "network/SubwayNode.h"
#include "passengers/PassangerSpot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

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
    // Parent first: the zero position and angles below are relative to the new parent, so they put
    // the camera exactly on the spot.
    mount->SetParent(&*GetCameraSpot(direct));
    mount->SetLocalPosition(platform::vec3::zero);
    mount->SetLocalEulerAngles(platform::vec3::zero);
}

int Station::NearestToStopWp(bool direct) const {
    const platform::Ref<SubwayNode> node = GetComponent<SubwayNode>();
    const auto& points = direct ? node->WayPointDirect() : node->WayPointRevers();
    // The sign is in world space and the way-points in the root's local frame, so each point is
    // transformed before measuring.
    const platform::Vector3 sign = GetStopSign(direct)->transform()->position();
    int best = 0;
    float best_distance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const float d = platform::Math::Distance(sign, transform()->TransformPoint(points[i]));
        // Strictly less, so distances 5, 2, 2 give index 1.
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

void Station::InitSpots(bool direct, int total_passangers) {
    const std::vector<platform::Ref<PassangerSpot>>& spots = GetPassangerSpots(direct);
    const int n = static_cast<int>(spots.size());
    // Returning here also keeps the division below from dividing by zero.
    if (n == 0) {
        if (total_passangers > 0)
            platform::Log::Warning("Station '" + gameObject()->Path() + "' has no passenger spots for " +
                                   (direct ? "the direct" : "the reverse") + " direction");
        return;
    }
    if (n < total_passangers) {
        // Whole-number division gives equal shares: 10 passengers over 4 spots make 2 at each.
        for (const platform::Ref<PassangerSpot>& spot : spots) spot->Init(total_passangers / n);
    } else {
        // With 3 passengers and 5 spots, the first three spots get one each and the last two are
        // not touched.
        for (int i = 0; i < total_passangers; ++i) spots[i]->Init(1);
    }
}

void Station::GoToTrain(bool direct, MainTrain* train) {
    // Empty spots are skipped, and each of the others draws its own random value between 0.4 and
    // 0.8.
    for (const platform::Ref<PassangerSpot>& spot : GetPassangerSpots(direct))
        if (spot->count > 0) spot->GoToTrain(train, platform::Random::Range(0.4f, 0.8f), platform_at_right);
}

void Station::DoorsClosed(bool direct) {
    for (const platform::Ref<PassangerSpot>& spot : GetPassangerSpots(direct)) spot->OnDoorsClosed();
}
