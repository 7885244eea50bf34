#include "missions/StopDistanceCue.h"

#include <cmath>
#include <cstdio>

#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "missions/GameEvents.h"
#include "network/Station.h"
#include "platform/core/Transform.h"

std::string StopDistanceCue::Text(float ahead) {
    const float metres = std::fabs(ahead);
    char text[32];
    if (metres >= 10.0f)
        std::snprintf(text, sizeof text, "%d m", static_cast<int>(std::lround(metres)));
    else
        std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(metres));
    return ahead < 0.0f && metres >= 0.05f ? std::string(text) + " past" : text;
}

void StopDistanceCue::Update() {
    const MainController* run = MainController::Instance.get();
    const GameEvents* rules = run ? run->events.get() : nullptr;
    const Station* station = run ? run->station_now.get() : nullptr;
    if (!rules || !station || run->stop_on_station || run->isPassenger || !rules->not_stoped_at_station_yet ||
        !rules->NeedsStopAt(*station)) {
        Hide();
        return;
    }
    const platform::Transform& train = *run->player->transform();
    const platform::Vector3 sign = station->GetStopSign(!run->revers)->transform()->position();
    const float distance = platform::Math::Distance(train.position(), sign);
    const float ahead = train.InverseTransformPoint(sign).z >= 0.0f ? distance : -distance;
    if (ahead > kRange || ahead < -station->stop_distance_offset) {
        Hide();
        return;
    }
    plate->SetActive(true);
    label->text = Text(ahead);
    label->color = distance < station->stop_distance_offset ? kInside : ahead < 0.0f ? kPast : kFar;
}

void StopDistanceCue::Hide() {
    if (plate->activeSelf()) plate->SetActive(false);
}
