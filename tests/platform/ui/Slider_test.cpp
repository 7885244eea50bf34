// Slider values from code and from a pointer, and when they are announced.
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/UiTest.h"

using namespace platform;
using platform::ui_test::kScreenCentre;
using platform::ui_test::UiTest;

namespace {

class SliderTest : public UiTest {
protected:
    // A 400 x 40 lever across the middle of the screen that notes every announced value.
    Slider* MakeSlider(Slider::Direction direction = Slider::Direction::LeftToRight) {
        GameObject* box = MakeBox("Speed", MakeCanvas(), Vector2(0.0f), {400, 40});
        auto* s = box->AddComponent<Slider>();
        s->direction = direction;
        s->onValueChanged += [this](float v) { announced.push_back(v); };
        return s;
    }
    std::vector<float> announced;
};

struct ValueCase {
    std::string name;
    float min, max;
    bool whole;
    float input, expected;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class SliderValueTest : public SliderTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SliderValueTest, SetValueIsClampedAndSnapped) {
    const ValueCase& c = GetParam();
    Slider* s = MakeSlider();
    s->minValue = c.min;
    s->maxValue = c.max;
    s->wholeNumbers = c.whole;
    s->SetValue(c.input);
    EXPECT_FLOAT_EQ(s->value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, SliderValueTest,
                         ::testing::Values(ValueCase{"Inside", 0, 1, false, 0.25f, 0.25f},
                                           ValueCase{"AboveMax", 0, 1, false, 1.5f, 1.0f},
                                           ValueCase{"BelowMin", 0, 1, false, -0.5f, 0.0f},
                                           ValueCase{"WholeRoundsDown", 0, 10, true, 3.4f, 3.0f},
                                           ValueCase{"WholeRoundsUp", 0, 10, true, 3.6f, 4.0f},
                                           ValueCase{"WholeClampedFirst", 0, 10, true, 12.7f, 10.0f},
                                           ValueCase{"ReversedRange", 1, 0, false, 2.0f, 1.0f},
                                           ValueCase{"NegativeRange", -5, -1, false, 0.0f, -1.0f}),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

TEST_F(SliderTest, AnnouncesOnlyRealChanges) {
    Slider* s = MakeSlider();
    s->SetValue(0.5f);
    s->SetValue(0.5f);
    s->SetValue(1.0f);
    s->SetValue(3.0f);  // clamped to the value it already has
    EXPECT_EQ(announced, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(SliderTest, WithoutNotifyChangesTheValueSilently) {
    Slider* s = MakeSlider();
    s->SetValueWithoutNotify(0.7f);
    EXPECT_FLOAT_EQ(s->value(), 0.7f);
    EXPECT_TRUE(announced.empty());
    // The next announced change starts from the silent value.
    s->SetValue(0.7f);
    EXPECT_TRUE(announced.empty());
}

TEST_F(SliderTest, ValueFollowsARangeChangedLater) {
    Slider* s = MakeSlider();
    s->maxValue = 10.0f;
    s->SetValue(8.0f);
    s->maxValue = 5.0f;
    EXPECT_FLOAT_EQ(s->value(), 5.0f);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 1.0f);
}

TEST_F(SliderTest, NotANumberIsRefused) {
    Slider* s = MakeSlider();
    s->SetValue(0.3f);
    s->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(s->value(), 0.3f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Canvas/Speed"), 1);
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheLever) {
    Slider* s = MakeSlider();
    events().PointerDown(0, kScreenCentre + Vector2(-100, 0));  // a quarter along
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    events().PointerDrag(0, kScreenCentre + Vector2(500, 200));  // far past the end, off the lever
    EXPECT_FLOAT_EQ(s->value(), 1.0f);
    events().PointerUp(0, kScreenCentre);
    EXPECT_EQ(announced, (std::vector<float>{0.25f, 1.0f}));
}

// The handle overhangs the track; a press on it grabs the lever where it was touched and one quick
// drag event carries it all the way, while a tap on the bare track jumps the handle there.
TEST_F(SliderTest, TheHandleIsGrabbedWhereTouchedAndTheTrackJumps) {
    Slider* s = MakeSlider();
    GameObject* handle = MakeBox("Handle", s->gameObject(), Vector2(0.0f), {60, 80});
    s->handleRect = handle->GetComponent<RectTransform>();
    s->SetValue(0.5f);

    // 10 px right of the handle's centre and below the track: the value stays on the press.
    events().PointerDown(0, kScreenCentre + Vector2(10, -35));
    EXPECT_FLOAT_EQ(s->value(), 0.5f);
    events().PointerDrag(0, kScreenCentre + Vector2(110, -35));
    EXPECT_FLOAT_EQ(s->value(), 0.75f);
    events().PointerDrag(0, kScreenCentre + Vector2(-600, 0));
    EXPECT_FLOAT_EQ(s->value(), 0.0f);
    events().PointerUp(0, kScreenCentre);

    events().Tap(kScreenCentre + Vector2(100, 0));
    EXPECT_FLOAT_EQ(s->value(), 0.75f);
}

TEST_F(SliderTest, ReversedLeverCountsFromTheOtherEnd) {
    Slider* s = MakeSlider(Slider::Direction::RightToLeft);
    events().Tap(kScreenCentre + Vector2(-100, 0));
    EXPECT_FLOAT_EQ(s->value(), 0.75f);
}

TEST_F(SliderTest, LockedLeverIgnoresThePointerButNotCode) {
    Slider* s = MakeSlider();
    s->interactable = false;
    events().Tap(kScreenCentre + Vector2(100, 0));
    EXPECT_FLOAT_EQ(s->value(), 0.0f);
    s->SetValue(0.4f);
    EXPECT_FLOAT_EQ(s->value(), 0.4f);
}

TEST_F(SliderTest, FillAndHandleAreAnchoredOnTheValue) {
    Slider* s = MakeSlider(Slider::Direction::BottomToTop);
    GameObject* fill = MakeBox("Fill", s->gameObject());
    GameObject* handle = MakeBox("Handle", s->gameObject());
    s->fillRect = fill->GetComponent<RectTransform>();
    s->handleRect = handle->GetComponent<RectTransform>();
    s->SetValue(0.3f);
    EXPECT_EQ(s->fillRect->anchorMin, Vector2(0, 0));
    EXPECT_EQ(s->fillRect->anchorMax, Vector2(1, 0.3f));
    EXPECT_EQ(s->handleRect->anchorMin, Vector2(0, 0.3f));
    EXPECT_EQ(s->handleRect->anchorMax, Vector2(1, 0.3f));
}

}  // namespace
