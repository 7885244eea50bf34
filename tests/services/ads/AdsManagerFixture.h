/*
 * Sets up an ads manager with an SDK component, a placeholder canvas, its message text and its
 * close button, and records the manager's static events by name. A test calls Build, possibly
 * several times, steps the world and then compares `heard` and the SDK's own record. The
 * subscriptions last from the constructor to the destructor, so `heard` also collects what happens
 * during a Build and is cleared by tests that do not want it.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "services/QorAdsManager.h"
#include "services/ads/FakeAdsSdk.h"
#include "support/WorldFixture.h"

// Builds the manager's object the way a scene does, and hears the three static events in order.
class AdsManagerTest : public WorldTest {
protected:
    AdsManagerTest() {
        Hear(QorAdsManager::IncentivizedComplited, "IncentivizedComplited");
        Hear(QorAdsManager::IncentivizedIncomplited, "IncentivizedIncomplited");
        Hear(QorAdsManager::InterstitialCompleted, "InterstitialCompleted");
    }
    ~AdsManagerTest() override {
        // The events are static and outlive the fixture, while the handlers capture `this`; one
        // left connected would write into a destroyed `heard`.
        for (auto& [event, connection] : connections_) *event -= connection;
    }

    // Replaces the object built before, so every build makes the one live manager. `setup` sets the
    // scene's values before the manager wakes.
    template <class Sdk = FakeAdsSdk>
    Sdk* Build(const std::function<void(QorAdsManager&)>& setup = {}, bool with_event_system = true) {
        // The old object has to go at once: with its manager still alive, the new one would count
        // as a later copy and remove its own object.
        if (root) world.DestroyImmediate(root);
        if (with_event_system) world.Service<platform::EventSystem>();
        // Lives until Build returns, which holds back the manager's waking until the ids, the
        // child objects and `setup` are in place.
        platform::World::ConstructionScope scope(world);
        root = platform::GameObject::Create("Ads");
        Sdk* sdk = root->AddComponent<Sdk>();
        manager = root->AddComponent<QorAdsManager>();
        manager->interstitialId = "inter";
        manager->rewardedId = "rew";
        manager->bannerId = "ban";
        platform::GameObject* canvas = platform::GameObject::Create("AdCanvas", root->transform());
        message = platform::GameObject::Create("FakeMessageText", canvas->transform())
                      ->AddComponent<platform::Text>();
        close = platform::GameObject::Create("CloseButton", canvas->transform())
                    ->AddComponent<platform::Button>();
        if (setup) setup(*manager);
        return sdk;
    }

    void Hear(platform::Event<>& event, std::string name) {
        connections_.emplace_back(
            &event, event += [this, name] { heard.push_back(name); });
    }

    // Turns false once the object is destroyed, unlike the plain pointers below, which belong to
    // the latest Build. A test that wants two managers sets it to null first.
    platform::Ref<platform::GameObject> root;
    QorAdsManager* manager = nullptr;
    platform::Text* message = nullptr;
    platform::Button* close = nullptr;
    std::vector<std::string> heard;

private:
    std::vector<std::pair<platform::Event<>*, platform::Connection>> connections_;
};
