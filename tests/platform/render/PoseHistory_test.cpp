// Drawing between physics steps: a steady mover is drawn evenly at any frame rate, what moved
// outside the steps is drawn as it stands, and the stepped poses are left as they were.
#include "platform/render/PoseHistory.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Loop.h"
#include "platform/core/Transform.h"
#include "platform/render/SmoothMotion.h"
#include "support/WorldFixture.h"

namespace {

using platform::Vector3;

// One unit along +X every physics step.
class Mover : public platform::Component {
public:
    void FixedUpdate() override { transform()->Translate({1.0f, 0.0f, 0.0f}, platform::Space::World); }
};

class PoseHistoryTest : public WorldTest {
protected:
    PoseHistoryTest() {
        mover = platform::GameObject::Create("Mover");
        mover->AddComponent<Mover>();
        mover->AddComponent<platform::SmoothMotion>();
    }

    // Runs `frames` frames of 1/`rate` s each and returns where the mover was drawn in each.
    std::vector<float> DrawnAt(int frames, double rate) {
        std::vector<float> drawn;
        platform::PoseHistory& history = world.Service<platform::PoseHistory>();
        const platform::FrameHooks hooks{{}, [&] {
                                             history.DrawBlended(platform::PoseHistory::Alpha(world), [&] {
                                                 drawn.push_back(mover->transform()->position().x);
                                             });
                                         }};
        for (int i = 0; i < frames; ++i) platform::Loop::Frame(world, 1.0 / rate, hooks);
        return drawn;
    }

    platform::GameObject* mover;
};

TEST_F(PoseHistoryTest, ASteadyMoverIsDrawnEvenlySpacedAtSixtyFramesOnFiftySteps) {
    const std::vector<float> drawn = DrawnAt(120, 60.0);
    // 50 steps a second at 60 frames: 5/6 of a unit between frames, every frame, once two steps are in.
    for (size_t i = 3; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], 50.0f / 60.0f, 1e-3f) << i;
    EXPECT_FLOAT_EQ(mover->transform()->position().x, 100.0f) << "the stepped pose is left as it was";
}

TEST_F(PoseHistoryTest, WhatMovedOutsideTheStepsOrJumpedIsDrawnWhereItStands) {
    DrawnAt(10, 60.0);
    const float stepped = mover->transform()->position().x;
    std::vector<float> drawn;
    platform::PoseHistory& history = world.Service<platform::PoseHistory>();
    // Moved in Update, after the step.
    mover->transform()->SetPosition({stepped + 0.25f, 0.0f, 0.0f});
    history.DrawBlended(0.5f, [&] { drawn.push_back(mover->transform()->position().x); });
    EXPECT_FLOAT_EQ(drawn.back(), stepped + 0.25f);
    // Put somewhere far in a step.
    mover->transform()->SetPosition({stepped + 50.0f, 0.0f, 0.0f});
    history.Record();
    history.DrawBlended(0.5f, [&] { drawn.push_back(mover->transform()->position().x); });
    EXPECT_FLOAT_EQ(drawn.back(), stepped + 50.0f);
    // Switched off: no longer blended.
    mover->GetComponent<platform::SmoothMotion>()->SetEnabled(false);
    mover->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    history.Record();
    mover->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    history.Record();
    history.DrawBlended(0.0f, [&] { drawn.push_back(mover->transform()->position().x); });
    EXPECT_FLOAT_EQ(drawn.back(), 1.0f);
}

}  // namespace
