// The next-station strip.
#include <gtest/gtest.h>

#include "driving/Minimap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

namespace {

class MinimapTest : public WorldTest {
protected:
    // The marker starts at -500, far below the limit of -100, so the strip begins empty. Its x of
    // 12 must survive placing a station.
    void SetUp() override {
        strip = platform::GameObject::Create("Strip")->AddComponent<Minimap>();
        strip->station = platform::GameObject::Create("Marker")->AddComponent<platform::RectTransform>();
        strip->station->anchoredPosition = {12.0f, -500.0f};
        strip->label = platform::GameObject::Create("Label")->AddComponent<platform::Text>();
    }
    float Y() const { return strip->station->anchoredPosition.y; }

    Minimap* strip = nullptr;
};

// Distances are divided by 500: 700 places the marker at 1.4 and a move of 200 takes off 0.4. The
// move of 50500 takes off 101 and lands exactly on -100, which still counts as present; 5 more
// units make it -100.01.
TEST_F(MinimapTest, StationIsPlacedByDistanceAndScrollsDownUntilGone) {
    EXPECT_TRUE(strip->Empty());
    strip->AddStation(700.0f, "Central");
    EXPECT_FALSE(strip->Empty());
    EXPECT_FLOAT_EQ(Y(), 1.4f);
    EXPECT_FLOAT_EQ(strip->station->anchoredPosition.x, 12.0f);
    EXPECT_EQ(strip->label->text, "Central");

    strip->OnTrainMove(200.0f);
    EXPECT_FLOAT_EQ(Y(), 1.0f);

    // Gone only once strictly below -offset; then it no longer moves.
    strip->OnTrainMove(50500.0f);
    EXPECT_FLOAT_EQ(Y(), -100.0f);
    EXPECT_FALSE(strip->Empty());
    strip->OnTrainMove(5.0f);
    EXPECT_TRUE(strip->Empty());
    // Another 500 units would lower a live marker by 1, so an unchanged y proves that scrolling
    // has stopped.
    const float gone = Y();
    strip->OnTrainMove(500.0f);
    EXPECT_FLOAT_EQ(Y(), gone);
}

}  // namespace
