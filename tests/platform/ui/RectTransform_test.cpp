// Where anchors, pivots, sizes, scale and rotation put a widget on screens of different sizes.
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "platform/ui/UiTest.h"

using namespace platform;
using platform::ui_test::ScreenSize;
using platform::ui_test::UiTest;

namespace {

// Compares field by field, so a failure names the coordinate that is off. The tolerance of a
// thousandth of a pixel absorbs float rounding in the anchor and scale arithmetic. x and y are the
// lower left corner, with y growing upwards.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

// One row of the layout table. The rows are filled by position and five neighbouring fields share
// the type Vector2, so a swapped pair would still compile; keep the declared order.
struct LayoutCase {
    std::string name;
    Vector2 anchor_min, anchor_max, pivot, anchored_position, size_delta;
    Rect at_720p;   // on 1280 x 720, the reference resolution
    Rect at_1440p;  // on 2560 x 1440 the same layout scaled by 2
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of a dump of the struct's bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class RectLayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

// The same transform is asked for both screens without being touched in between. The size goes in
// as an argument, so the process-wide screen size stays as it was.
TEST_P(RectLayoutTest, ScreenRectFollowsAnchorsAndScalesWithTheScreen) {
    const LayoutCase& c = GetParam();
    auto* rect = GameObject::Create("Box", MakeCanvas()->transform())->AddComponent<RectTransform>();
    rect->anchorMin = c.anchor_min;
    rect->anchorMax = c.anchor_max;
    rect->pivot = c.pivot;
    rect->anchoredPosition = c.anchored_position;
    rect->sizeDelta = c.size_delta;
    ExpectRect(rect->ScreenRect(1280, 720), c.at_720p);
    ExpectRect(rect->ScreenRect(2560, 1440), c.at_1440p);
}

// The pivot lands on the anchor point plus the anchored position. In TopRightInset that is (1280 -
// 10, 720 - 10) = (1270, 710), and a pivot of (1, 1) puts the 200 x 100 box at (1070, 610). With
// anchors apart, the size delta is added to the span between them: StretchedWithMargins gets 1280
// - 40 = 1240 by 720 - 20 = 700. The generator at the end turns each name into a test name, so
// names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"Centred",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {100, 50},
                   {590, 335, 100, 50},
                   {1180, 670, 200, 100}},
        LayoutCase{"CentredPivotInCorner",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {1, 0},
                   {0, 0},
                   {100, 100},
                   {540, 360, 100, 100},
                   {1080, 720, 200, 200}},
        LayoutCase{"BottomLeftOffset",
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {10, 20},
                   {100, 50},
                   {10, 20, 100, 50},
                   {20, 40, 200, 100}},
        LayoutCase{"TopRightInset",
                   {1, 1},
                   {1, 1},
                   {1, 1},
                   {-10, -10},
                   {200, 100},
                   {1070, 610, 200, 100},
                   {2140, 1220, 400, 200}},
        LayoutCase{"StretchedWithMargins",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-40, -20},
                   {20, 10, 1240, 700},
                   {40, 20, 2480, 1400}},
        LayoutCase{
            "BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 80}, {0, 30, 1280, 80}, {0, 60, 2560, 160}},
        LayoutCase{"LeftHalfShifted",
                   {0, 0},
                   {0.5f, 1},
                   {0, 0.5f},
                   {15, 0},
                   {0, 0},
                   {15, 0, 640, 720},
                   {30, 0, 1280, 1440}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

class RectTransformTest : public UiTest {};

// The panel's centre is at (740, 360), so it covers x 540 to 940 and y 260 to 460. Anchors from 0
// to 0.5 across and 0 to 1 up give the child the left half, 200 x 200 from (540, 260), with its
// size delta adding nothing.
TEST_F(RectTransformTest, ChildIsPlacedInsideItsParent) {
    GameObject* panel = MakeBox("Panel", MakeCanvas(), {100, 0}, {400, 200});
    auto* child = GameObject::Create("Left", panel->transform())->AddComponent<RectTransform>();
    child->anchorMin = {0, 0};
    child->anchorMax = {0.5f, 1};
    child->sizeDelta = {0, 0};
    ExpectRect(child->ScreenRect(1280, 720), {540, 260, 200, 200});
    ExpectRect(child->ScreenRect(2560, 1440), {1080, 520, 400, 400});
}

// The origin of rect() is the pivot: a quarter of 1280 lies to its left, hence x = -320. The call
// takes no screen size, so the larger screen has to be set through ScreenSize, which restores the
// old one at the end of the test.
TEST_F(RectTransformTest, RectIsSeenFromThePivotOnTheCurrentScreen) {
    auto* rect = GameObject::Create("Bar", MakeCanvas()->transform())->AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.25f, 0};
    rect->sizeDelta = {0, 80};
    ExpectRect(rect->rect(), {-320, 0, 1280, 80});
    // Canvas units, not pixels: the stretched bar stays 1280 wide on a larger 16:9 screen.
    ScreenSize large(2560, 1440);
    ExpectRect(rect->rect(), {-320, 0, 1280, 80});
}

// Scaling the panel by 2 doubles both the dot's offset and its size: its centre moves to 640 + 2 *
// 50 = 740 and it becomes 20 x 20.
TEST_F(RectTransformTest, ScaleAndRotationTurnAboutThePivot) {
    GameObject* panel = MakeBox("Panel", MakeCanvas(), {0, 0}, {200, 200});
    panel->transform()->SetLocalScale({2, 2, 1});
    GameObject* dot = MakeBox("Dot", panel, {50, 0}, {10, 10});
    ExpectRect(dot->GetComponent<RectTransform>()->ScreenRect(1280, 720), {730, 350, 20, 20});

    GameObject* needle = MakeBox("Needle", MakeCanvas("Dial"), {0, 0}, {100, 20});
    needle->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* rect = needle->GetComponent<RectTransform>();
    // A quarter turn swaps the sides of the 100 x 20 box around its centre at (640, 360). The two
    // points below tell the turned shape from the unturned one: (640, 400) is inside only after
    // the turn, (680, 360) only before it.
    ExpectRect(rect->ScreenRect(1280, 720), {630, 310, 20, 100});
    EXPECT_TRUE(rect->ContainsScreenPoint({640, 400}, 1280, 720));
    EXPECT_FALSE(rect->ContainsScreenPoint({680, 360}, 1280, 720));
}

// A zero scale cannot be inverted to bring the screen point into the box's own space. The point
// tested is the very centre the box shrinks to, the likeliest one to be taken for a hit.
TEST_F(RectTransformTest, ObjectScaledToNothingContainsNoPoint) {
    GameObject* box = MakeBox("Box", MakeCanvas());
    box->transform()->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(box->GetComponent<RectTransform>()->ContainsScreenPoint(ui_test::kScreenCentre, 1280, 720));
}

TEST_F(RectTransformTest, AnchoredPositionAtPutsThePivotOnTheScreenPoint) {
    GameObject* panel = MakeBox("Panel", MakeCanvas(), {-200, 100}, {300, 300});
    panel->transform()->SetLocalScale({1.5f, 1.5f, 1});
    auto* knob = MakeBox("Knob", panel, {0, 0}, {40, 40})->GetComponent<RectTransform>();
    // The anchors are set before the position is asked for, because the answer is an offset from
    // them. At screen scale 2 the target is (500, 150) in canvas units and the panel's top left
    // corner is (215, 685). The difference (285, -535) divided by the panel's scale 1.5 gives
    // about (190, -356.67).
    knob->anchorMin = knob->anchorMax = {0, 1};
    const Vector2 target{1000, 300};
    knob->anchoredPosition = knob->AnchoredPositionAt(target, 2560, 1440);
    const Rect placed = knob->ScreenRect(2560, 1440);
    // The centre stands for the pivot here, as the knob's pivot is in its middle.
    EXPECT_NEAR(placed.center().x, target.x, 1e-2);
    EXPECT_NEAR(placed.center().y, target.y, 1e-2);
}

}  // namespace
