/*
 * Drives the penalty banner through simulated time and reads back its text, alpha and visibility.
 * The fixture wires the banner by hand, Show fills the labels and starts the countdown, and the
 * time steps then land on either side of its limits. A banner keeps full alpha for three seconds,
 * fades over one more and is then hidden.
 */
#include "missions/Penalty.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/WorldFixture.h"

namespace {

class PenaltyTest : public WorldTest {
protected:
    PenaltyTest() {
        auto* banner = platform::GameObject::Create("penalty");
        penalty = banner->AddComponent<Penalty>();
        penalty->alpha_group = banner->AddComponent<platform::CanvasGroup>();
        penalty->type_label =
            platform::GameObject::Create("type", banner->transform())->AddComponent<platform::Text>();
        penalty->value_label =
            platform::GameObject::Create("value", banner->transform())->AddComponent<platform::Text>();
        // Starts hidden, so a visible banner in a test has to come from Show.
        banner->SetActive(false);
    }
    bool shown() const { return penalty->gameObject()->activeSelf(); }
    float alpha() const { return penalty->alpha_group->alpha; }

    Penalty* penalty;
};

TEST_F(PenaltyTest, StaysThreeSecondsThenFadesOverOneAndHides) {
    penalty->Show("Station Penalty", 40);
    EXPECT_TRUE(shown());
    EXPECT_EQ(penalty->type_label->text, "Station Penalty");
    EXPECT_EQ(penalty->value_label->text, "40");
    StepSeconds(2.9);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    // 3.5 s in all, halfway through the fade, so alpha is near 0.5; the wide bounds leave room for
    // the frame steps.
    StepSeconds(0.6);
    EXPECT_TRUE(shown());
    EXPECT_GT(alpha(), 0.3f);
    EXPECT_LT(alpha(), 0.7f);
    StepSeconds(0.6);
    EXPECT_FALSE(shown());
}

TEST_F(PenaltyTest, ASecondBannerReplacesTheFirstAndStartsItsThreeSecondsOver) {
    penalty->Show("Station Penalty", 40);
    StepSeconds(2.5);
    penalty->Show("Speed Penalty", 30);
    EXPECT_EQ(penalty->type_label->text, "Speed Penalty");
    EXPECT_EQ(penalty->value_label->text, "30");
    // 5.4 s after the first Show, whose countdown would have hidden the banner by now had it kept
    // running.
    StepSeconds(2.9);
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    StepSeconds(1.2);
    EXPECT_FALSE(shown());
}

TEST_F(PenaltyTest, ABannerShownDuringTheFadeIsFullyVisibleAgain) {
    penalty->Show("Station Penalty", 40);
    StepSeconds(3.5);
    ASSERT_LT(alpha(), 1.0f);
    penalty->Show("Semaphore Penalty", 30);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    StepSeconds(2.9);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    StepSeconds(1.2);
    EXPECT_FALSE(shown());
}

}  // namespace
