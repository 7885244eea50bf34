#include "content/rewards/CardFit.h"

#include <gtest/gtest.h>

#include "content/scenes/UiKit.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace {

class CardFitTest : public WorldTest {
protected:
    ~CardFitTest() override { platform::Screen::SetSize(1280, 720); }
};

// A 1000 x 560 card keeps its size where it fits with its margin and shrinks evenly where it does not.
TEST_F(CardFitTest, ShrinksTheCardOnlyWhereTheCanvasIsSmaller) {
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::RectTransform>();
    canvas->AddComponent<platform::Canvas>();
    platform::Transform* card =
        CardFit::Card(*UiKit::Panel("Panel", canvas->transform(), {1000.0f, 560.0f}), {1000.0f, 560.0f});
    const struct {
        int width, height;
        float scale;
    } cases[] = {
        {1280, 720, 1.0f},
        {1920, 1080, 1.0f},
        {1024, 768, 1.0f},
        // Canvases of 720 x 1280 and 960 x 960 units: the width less the margins over the card's.
        {720, 1280, 0.672f},
        {800, 800, 0.912f},
    };
    for (const auto& c : cases) {
        platform::Screen::SetSize(c.width, c.height);
        Step();
        EXPECT_NEAR(card->localScale().x, c.scale, 2e-3f) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(card->localScale().x, card->localScale().y);
    }
}

}  // namespace
