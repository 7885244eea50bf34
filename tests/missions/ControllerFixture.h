/*
 * Builds by hand the objects a run's controller works with, for mission tests to derive from. The
 * controller and its sound source share one object, the train has another, and the car hangs on
 * the train through prev, with the cabin and the entry markers below it in the hierarchy. A marker
 * pairs a renderer with a collider, and Shown and Hidden read the two together. Derived fixtures
 * find all this ready when their own constructor starts and can add further widgets with Widget.
 */
#pragma once
#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "support/ProgressFixture.h"

// The run's controller with just what the run display and the mission rules reach through it: the
// head car's cabin and entry markers, the outcome text and the free-ride buttons. Its own frame hooks
// are off, so only the tests drive it.
class ControllerTest : public ProgressTest {
protected:
    // The order matters: Marker falls back on the car's transform when given no parent, so car
    // must be set before the entry markers, and the cabin must exist before its door.
    ControllerTest() {
        auto* object = platform::GameObject::Create("controller");
        controller = object->AddComponent<MainController>();
        controller->SetEnabled(false);
        controller->train_snd = object->AddComponent<platform::AudioSource>();
        controller->lose_text = Widget<platform::Text>("lose_text");
        controller->getOutButton = Widget<platform::Button>("getOutButton");
        controller->passengerButton = Widget<platform::Button>("passengerButton");

        controller->mainTrain = platform::GameObject::Create("train")->AddComponent<MainTrain>();
        // Both pointers name the same train, so the player counts as driving it.
        controller->player = controller->mainTrain;
        car = platform::GameObject::Create("car")->AddComponent<Train>();
        controller->mainTrain->prev = car;
        car->enterCabinRight = Marker("enterCabinRight", nullptr);
        car->enterCabinLeft = Marker("enterCabinLeft", nullptr);
        car->cabin = platform::GameObject::Create("cabin", car->transform());
        car->cabin->AddComponent<platform::MeshCollider>()->SetEnabled(false);
        // Three plain children come first, which makes cabin_door the fourth child created under
        // the cabin.
        for (int i = 0; i < 3; ++i) platform::GameObject::Create("part", car->cabin->transform());
        cabin_door = Marker("cabin_door", car->cabin);
    }

    // Markers start hidden, as the train hides them on creation.
    platform::GameObject* Marker(const char* name, platform::GameObject* parent) {
        auto* marker = platform::GameObject::Create(name, parent ? parent->transform() : car->transform());
        marker->AddComponent<platform::MeshRenderer>()->SetEnabled(false);
        marker->AddComponent<platform::BoxCollider>()->SetEnabled(false);
        return marker;
    }
    // Not the opposite of Hidden: a marker with its renderer on and its collider off is neither,
    // so a half-switched marker fails both checks. Both helpers expect an object that has the two
    // components, as Marker makes it.
    static bool Shown(const platform::GameObject& marker) {
        return marker.GetComponent<platform::MeshRenderer>()->enabled() &&
               marker.GetComponent<platform::BoxCollider>()->enabled();
    }
    static bool Hidden(const platform::GameObject& marker) {
        return !marker.GetComponent<platform::MeshRenderer>()->enabled() &&
               !marker.GetComponent<platform::BoxCollider>()->enabled();
    }

    // Puts each widget on a new object of its own, so switching one off leaves the others alone.
    template <class T>
    static T* Widget(const char* name) {
        return platform::GameObject::Create(name)->AddComponent<T>();
    }

    MainController* controller;
    Train* car;
    platform::GameObject* cabin_door;
};
