/*
 * Shared base for the physics tests. It saves two global query flags before each test and writes
 * them back afterwards, so a test may change them freely, and it offers shorthands for building a
 * box object and for casting a ray down on it. A derived fixture that overrides SetUp or TearDown
 * has to call the versions here, or a changed flag carries over into later tests.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "support/WorldFixture.h"

// A fresh world with the global query flags restored after each test.
class PhysicsTest : public WorldTest {
protected:
    void SetUp() override {
        hit_triggers_ = platform::Physics::queriesHitTriggers;
        auto_sync_ = platform::Physics::autoSyncTransforms;
    }
    void TearDown() override {
        platform::Physics::queriesHitTriggers = hit_triggers_;
        platform::Physics::autoSyncTransforms = auto_sync_;
    }

    // An object at `position` with a box collider of `size`.
    platform::BoxCollider* Box(const std::string& name, const platform::Vector3& position,
                               const platform::Vector3& size = platform::vec3::one,
                               platform::Transform* parent = nullptr) {
        platform::GameObject* object = platform::GameObject::Create(name, parent);
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<platform::BoxCollider>();
        box->size = size;
        return box;
    }

    // Straight down from 10 m above (x, z).
    bool CastDown(float x, float z, platform::RaycastHit& hit, float max_distance = 100.0f) {
        // With a unit box at y = 0 the top face is at 0.5, so the reported distance is 10 - 0.5 =
        // 9.5.
        return platform::Physics::Raycast({x, 10.0f, z}, platform::vec3::down, max_distance, hit);
    }

private:
    bool hit_triggers_ = true;
    bool auto_sync_ = true;
};

inline void ExpectNear(const platform::Vector3& actual, const platform::Vector3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
