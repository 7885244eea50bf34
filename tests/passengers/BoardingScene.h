#pragma once
// A station platform beside the player's train, and the run's controller in a free ride (so every
// boarded passenger shows as 10 coins). The train stands at the origin facing +Z with one or more cars
// of 20 units, the first centred on z = 0; a car's doors sit at x = +1.5 (its left_doors: the models name
// doors from the other side) and x = -1.5 (right_doors). The platform is on the right unless a test
// says otherwise. Spots stand on the platform, each with a queue in a line running out from it along +X.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "missions/GameEvents.h"
#include "missions/MoneyIndicator.h"
#include "network/Station.h"
#include "passengers/BodyModel.h"
#include "passengers/PassangerSpot.h"
#include "passengers/Passenger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "support/ProgressFixture.h"

namespace passengers_test {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

class BoardingTest : public ProgressTest {
protected:
    static constexpr int kStartGold = 100;
    static constexpr float kCarLength = 20.0f;
    static constexpr float kDoorX = 1.5f;
    // Spacing of a queue along +X.
    static constexpr float kQueueStep = 0.8f;

    BoardingTest() {
        platform::Random::InitState(7);
        StaticData::gold = kStartGold;

        controller = GameObject::Create("controller")->AddComponent<MainController>();
        controller->SetEnabled(false);
        auto* events = GameObject::Create("events")->AddComponent<GameEvents>();
        events->SetEnabled(false);
        events->mission.freeride = true;
        events->money = GameObject::Create("money")->AddComponent<MoneyIndicator>();
        events->money->label = events->money->gameObject()->AddComponent<platform::Text>();
        controller->events = events;

        train = GameObject::Create("train")->AddComponent<MainTrain>();
        station = GameObject::Create("station")->AddComponent<Station>();
        station->platform_at_right = true;
    }

    // Appends a car behind the last one; `doors` gives the z of its doors (relative to the car's centre)
    // on both sides.
    Train* AddCar(const std::vector<float>& doors = {0.0f}) {
        const int index = static_cast<int>(cars.size());
        Train* car = GameObject::Create("car" + std::to_string(index))->AddComponent<Train>();
        car->transform()->SetPosition({0.0f, 0.0f, -kCarLength * index});
        for (float z : doors) {
            car->left_doors.push_back(DoorAt(*car, "left", kDoorX, z));
            car->right_doors.push_back(DoorAt(*car, "right", -kDoorX, z));
        }
        (cars.empty() ? static_cast<Train*>(train) : cars.back())->prev = car;
        cars.push_back(car);
        return car;
    }

    // A spot at `at` with `places` passengers, each with its own target marker; the queue's base times
    // are `delay` with no random part unless a test adds one.
    PassangerSpot* AddSpot(const Vector3& at, int places, float delay = 0.5f, bool direct = true) {
        auto& spots = station->GetPassangerSpots(direct);
        GameObject* object = GameObject::Create("spot" + std::to_string(spots.size()), station->transform());
        object->transform()->SetPosition(at);
        auto* spot = object->AddComponent<PassangerSpot>();
        spot->models = {BodyModel()};
        spot->anim_controller = BodyAnimation();
        spot->queue_delay_max = 0.0f;
        for (int k = 0; k < places; ++k) {
            GameObject* place = GameObject::Create("passenger" + std::to_string(k), object->transform());
            place->transform()->SetPosition(at + Vector3(kQueueStep * k, 0.0f, 0.0f));
            auto* man = place->AddComponent<Passenger>();
            man->target = GameObject::Create("target")->transform();
            spot->passangers.push_back({man, delay});
        }
        spots.push_back(spot);
        return spot;
    }

    static Passenger& Man(const PassangerSpot& spot, int k) { return *spot.passangers.at(k).passanger; }
    // Bodies standing on a passenger object (the destroyed ones are gone after the frame they went in).
    static int Bodies(const Passenger& man) { return man.transform()->childCount(); }

    // Frames until `done` holds; false when it never did within the budget.
    bool StepUntil(const std::function<bool()>& done, int max_frames = 3000) {
        for (int i = 0; i < max_frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    static int CoinsEarned() { return StaticData::gold - kStartGold; }

    MainController* controller;
    MainTrain* train;
    std::vector<Train*> cars;
    Station* station;

private:
    static platform::Ref<Transform> DoorAt(Train& car, const char* side, float x, float z) {
        Transform* door = GameObject::Create(std::string(side) + " door", car.transform())->transform();
        door->SetLocalPosition({x, 0.0f, z});
        return door;
    }
};

}  // namespace passengers_test
