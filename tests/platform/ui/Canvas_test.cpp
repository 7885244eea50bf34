// How a canvas scales its layout to the screen, and what it hands the backend to draw.
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"

using namespace platform;
using platform::ui_test::UiTest;

namespace {

// Checks a canvas from two sides: the factor it scales its layout by for a given screen size, and
// the order and fading of the graphics it hands out. The scale checks feed a table of cases to one
// parameterized test, which makes a new canvas per case. The drawing checks build a small tree of
// boxes and let VisitGraphics call back into a vector, which is then compared with the expected
// order. The last test sorts whole canvases instead of the graphics inside one. The order in which
// objects are made matters throughout, since sibling order and ties between canvases follow from
// it.
struct ScaleCase {
    std::string name;
    float width, height, match;
    float expected;
    // Cases that leave this out get zero, which sets no floor under the layout size.
    Vector2 minimum{0.0f, 0.0f};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScaleCase. Failures then show the case name instead of raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

// UiTest already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring that base in a second time.
class CanvasScaleTest : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ScaleWithScreenSizeMatchesWidthAndHeight) {
    const ScaleCase& c = GetParam();
    auto* canvas = MakeCanvas()->GetComponent<Canvas>();
    canvas->matchWidthOrHeight = c.match;
    canvas->minimumSize = c.minimum;
    // The blend goes through roots, so the result is compared with a tolerance. For 1280 x 400 at
    // match 0.5 the ratios 1 and 0.556 blend to about 0.745, which would leave only 537 units of
    // height; the floor of 640 lowers the factor to 0.625.
    EXPECT_NEAR(canvas->ScaleFactorFor(c.width, c.height), c.expected, 1e-4);
}

// The lambda at the end turns the case name into part of the test name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaleTest,
    ::testing::Values(ScaleCase{"Reference", 1280, 720, 0.5f, 1.0f},
                      ScaleCase{"Double", 2560, 1440, 0.5f, 2.0f}, ScaleCase{"Half", 640, 360, 0.5f, 0.5f},
                      // Twice as wide only: the geometric middle of 2 and 1.
                      ScaleCase{"WideBalanced", 2560, 720, 0.5f, std::sqrt(2.0f)},
                      ScaleCase{"WideByWidth", 2560, 720, 0.0f, 2.0f},
                      ScaleCase{"WideByHeight", 2560, 720, 1.0f, 1.0f},
                      ScaleCase{"NoScreenYet", 0, 0, 0.5f, 1.0f},
                      // A short window keeps 640 units of height: 400 / 640.
                      ScaleCase{"ShortKeepsItsFloor", 1280, 400, 0.5f, 0.625f, {1100.0f, 640.0f}},
                      ScaleCase{"NarrowKeepsItsFloor", 600, 720, 0.5f, 600.0f / 1100.0f, {1100.0f, 640.0f}},
                      // Room enough: the floor changes nothing.
                      ScaleCase{"FloorMet", 1280, 720, 0.5f, 1.0f, {1100.0f, 640.0f}}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

// A graphic of the game's own, and a behaviour that is not one.
class Swatch : public Graphic {};
class Blinker : public Component {};

class CanvasTest : public UiTest {
protected:
    // Lists names in visiting order and drops the group effect, so boxes within a test need
    // distinct names for the result to be clear.
    std::vector<std::string> Drawn(const Canvas& canvas) {
        std::vector<std::string> names;
        canvas.VisitGraphics([&](Graphic& g, const CanvasGroup::Effect&) { names.push_back(g.name()); });
        return names;
    }
};

// The same screen gives 2.0 in the "Double" case above, so 1.5 shows that the screen size plays no
// part in this mode.
TEST_F(CanvasTest, ConstantPixelSizeUsesItsOwnFactor) {
    auto* canvas = MakeCanvas()->GetComponent<Canvas>();
    canvas->uiScaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(canvas->ScaleFactorFor(2560, 1440), 1.5f);
}

// The walk goes depth first: a parent comes before its children, and siblings follow their order
// in the tree.
TEST_F(CanvasTest, DrawsBackToFrontLeavingOutHiddenBranches) {
    GameObject* root = MakeCanvas();
    GameObject* panel = MakeBox("Panel", root);
    MakeBox("Label", panel);
    MakeBox("Hidden", root)->SetActive(false);
    GameObject* banner = MakeBox("Banner", root);
    // Disabling a nested canvas removes its whole branch, both Banner's own image and BannerText
    // below it.
    banner->AddComponent<Canvas>()->SetEnabled(false);
    MakeBox("BannerText", banner);
    // Here the object stays active and just its image is left out.
    MakeBox("Off", root)->GetComponent<Image>()->SetEnabled(false);
    MakeBox("Top", root);

    const auto& canvas = *root->GetComponent<Canvas>();
    EXPECT_EQ(Drawn(canvas), (std::vector<std::string>{"Panel", "Label", "Top"}));
    // Moving Panel takes Label along, so both now come after Top.
    panel->transform()->SetAsLastSibling();
    EXPECT_EQ(Drawn(canvas), (std::vector<std::string>{"Top", "Panel", "Label"}));
}

TEST_F(CanvasTest, GroupsMultiplyDownTheBranch) {
    GameObject* root = MakeCanvas();
    GameObject* outer = MakeBox("Outer", root);
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = MakeBox("Inner", outer);
    auto* group = inner->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    group->blocksRaycasts = false;
    MakeBox("Leaf", inner);

    std::vector<CanvasGroup::Effect> effects;
    root->GetComponent<Canvas>()->VisitGraphics(
        [&](Graphic&, const CanvasGroup::Effect& effect) { effects.push_back(effect); });
    // Fatal on purpose: the lines below index up to effects[2].
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0], (CanvasGroup::Effect{0.5f, true, true}));
    // Alpha is the product down the branch, 0.5 * 0.5 = 0.25, while a flag turned off by one group
    // stays off for what lies beneath it. Leaf has no group and inherits this same effect.
    EXPECT_EQ(effects[1], (CanvasGroup::Effect{0.25f, true, false}));
    EXPECT_EQ(effects[2], effects[1]);
}

TEST_F(CanvasTest, EveryGraphicOfAnObjectIsDrawnInOrderUnderAllItsGroups) {
    GameObject* card = MakeBox("Card", MakeCanvas());
    // Sits between the image and the text, so the walk has to step over a component that is no
    // graphic and carry on.
    card->AddComponent<Blinker>();
    auto* label = card->AddComponent<Text>();
    auto* swatch = card->AddComponent<Swatch>();
    // Added after the graphics, yet it fades the ones before it too: the effect belongs to the
    // object, not to the components that follow the group.
    card->AddComponent<CanvasGroup>()->alpha = 0.5f;

    std::vector<Graphic*> drawn;
    std::vector<float> alphas;
    card->transform()->parent()->GetComponent<Canvas>()->VisitGraphics(
        [&](Graphic& g, const CanvasGroup::Effect& effect) {
            drawn.push_back(&g);
            alphas.push_back(effect.alpha);
        });
    EXPECT_EQ(drawn, (std::vector<Graphic*>{card->GetComponent<Image>(), label, swatch}));
    EXPECT_EQ(alphas, (std::vector<float>{0.5f, 0.5f, 0.5f}));
}

TEST_F(CanvasTest, RootCanvasesComeBackToFrontBySortingOrder) {
    auto* hud = MakeCanvas("Hud", 0)->GetComponent<Canvas>();
    auto* popups = MakeCanvas("Popups", 10)->GetComponent<Canvas>();
    auto* ads = MakeCanvas("Ads", 5)->GetComponent<Canvas>();
    auto* menu = MakeCanvas("Menu", 0)->GetComponent<Canvas>();
    // Left out: a canvas drawn inside another, a disabled one, one on an inactive object.
    GameObject* banner = MakeBox("Banner", hud->gameObject());
    // An order of 20 would put it last if nested canvases were listed.
    banner->AddComponent<Canvas>()->sortingOrder = 20;
    MakeCanvas("Off", 1)->GetComponent<Canvas>()->SetEnabled(false);
    MakeCanvas("Hidden", 2)->SetActive(false);
    using List = std::vector<Canvas*>;
    EXPECT_EQ(Canvas::RootCanvasesBackToFront(world), (List{hud, menu, ads, popups}));

    // The order is read at the time of the call, and a negative value goes behind the default 0.
    popups->sortingOrder = -1;
    EXPECT_EQ(Canvas::RootCanvasesBackToFront(world), (List{popups, hud, menu, ads}));
    // Equal orders go by when the canvases were switched on: the layer shown last is in front.
    hud->gameObject()->SetActive(false);
    // Switching Hud off and on moves it behind Menu in the list, though both still have order 0.
    hud->gameObject()->SetActive(true);
    EXPECT_EQ(Canvas::RootCanvasesBackToFront(world), (List{popups, menu, hud, ads}));
    // Without a parent Banner becomes a root canvas, and its order of 20 now counts.
    banner->transform()->SetParent(nullptr);
    EXPECT_EQ(Canvas::RootCanvasesBackToFront(world),
              (List{popups, menu, hud, ads, banner->GetComponent<Canvas>()}));
}

}  // namespace
