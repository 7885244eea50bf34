#include "content/scenes/PanelFit.h"

#include <gtest/gtest.h>

#include "content/scenes/UiKit.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace {

class PanelFitTest : public WorldTest {
protected:
    ~PanelFitTest() override { platform::Screen::SetSize(1280, 720); }

    platform::GameObject* Panel(platform::Vector2 card) {
        platform::GameObject* canvas = platform::GameObject::Create("Canvas");
        canvas->AddComponent<platform::RectTransform>();
        canvas->AddComponent<platform::Canvas>();
        return UiKit::Panel("Panel", canvas->transform(), card);
    }
};

// A 1000 x 560 card keeps its size where it fits with its margin and shrinks evenly where it does not;
// its backdrop still covers the whole window either way, so a tap beside the card goes nowhere.
TEST_F(PanelFitTest, ShrinksThePanelOnlyWhereTheCanvasIsSmaller) {
    platform::GameObject* panel = Panel({1000.0f, 560.0f});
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
        // 1718 x 537 units: the height less the margins over the card's.
        {1280, 400, 0.873f},
    };
    for (const auto& c : cases) {
        platform::Screen::SetSize(c.width, c.height);
        Step();
        const platform::Vector3 scale = panel->transform()->localScale();
        EXPECT_NEAR(scale.x, c.scale, 2e-3f) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(scale.x, scale.y);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        const platform::Rect backdrop = panel->GetComponent<platform::RectTransform>()->ScreenRect(w, h);
        EXPECT_NEAR(backdrop.x, 0.0f, 0.5f);
        EXPECT_NEAR(backdrop.y, 0.0f, 0.5f);
        EXPECT_NEAR(backdrop.width, w, 0.5f);
        EXPECT_NEAR(backdrop.height, h, 0.5f);
    }
}

// A panel lifted off the middle (the lesson, clear of the controls it points at) keeps its card in the
// window above the lift.
TEST_F(PanelFitTest, ALiftedPanelKeepsItsCardInTheWindow) {
    platform::GameObject* panel = Panel({800.0f, 440.0f});
    panel->GetComponent<platform::RectTransform>()->anchoredPosition = {0.0f, 120.0f};
    platform::Screen::SetSize(1280, 400);
    Step();
    const platform::Rect card =
        panel->transform()->Find("Card")->gameObject()->GetComponent<platform::RectTransform>()->ScreenRect(
            1280, 400);
    EXPECT_LE(card.max().y, 400.0f);
    EXPECT_GE(card.y, 0.0f);
}

}  // namespace
