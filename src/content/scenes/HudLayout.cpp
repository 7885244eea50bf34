#include "content/scenes/HudLayout.h"

#include <algorithm>
#include <string_view>

#include "content/scenes/GameSceneNames.h"
#include "content/scenes/UiKit.h"
#include "driving/Minimap.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using platform::Vector2;

namespace {

namespace N = GameSceneNames;

// Canvas units.
constexpr float kMargin = 20.0f;
constexpr float kGap = 12.0f;
constexpr Vector2 kButton{112.0f, 84.0f};
constexpr float kSpeedDial = 210.0f;
constexpr float kAccelDial = 170.0f;
// A lever's track, and how far its knob stands out of it at either end and side.
constexpr float kLeverWidth = 96.0f;
constexpr Vector2 kKnobOverhang{13.0f, 22.0f};
constexpr float kLongestLever = 360.0f;
constexpr Vector2 kCaption{120.0f, 34.0f};
constexpr float kStripWidth = 40.0f;
// The next station's name, over the strip and the throttle beside it.
constexpr Vector2 kStationName{260.0f, 34.0f};
// The top row: pause, coins, countdown, passenger ride and the signal ahead.
constexpr float kTopRow = 76.0f;
constexpr Vector2 kPause{76.0f, 76.0f};
constexpr Vector2 kPill{210.0f, 64.0f};
constexpr Vector2 kTimer{200.0f, 64.0f};
constexpr Vector2 kSignal{190.0f, 64.0f};
constexpr Vector2 kPenalty{440.0f, 104.0f};
// The mission's goal under the pause button; the stop's grade and the metres to the sign.
constexpr Vector2 kGoal{600.0f, 44.0f};
constexpr Vector2 kGrade{560.0f, 84.0f};
constexpr Vector2 kCue{300.0f, 60.0f};
constexpr Vector2 kGetOut{190.0f, 68.0f};
// The bottom row of a wide canvas, from its middle: reverser, doors, dials, camera, lights.
constexpr float kRowOuter = 425.0f;
constexpr float kRowInner = 300.0f;
constexpr float kDialX = 115.0f;
// The minimap puts the train a tenth of the way up its strip and announces a station 700 units ahead.
constexpr float kStripTrain = 0.1f;
constexpr float kAnnounced = 700.0f;
constexpr float kMarkerHalf = 15.0f;

struct Lever {
    float x = 0.0f;
    float bottom = 0.0f;
    float length = 0.0f;
};

class Placer {
public:
    explicit Placer(platform::Transform& canvas) : canvas_(canvas) {}

    // Puts the widget at `path` (a GameSceneNames path, or one below the canvas) with its centre at
    // `centre` from the canvas's lower-left corner.
    void Put(std::string_view path, Vector2 centre, Vector2 size) const {
        platform::RectTransform* rect = Find(path);
        if (!rect) return;
        rect->anchorMin = rect->anchorMax = Vector2(0.0f);
        rect->pivot = {0.5f, 0.5f};
        rect->anchoredPosition = centre;
        rect->sizeDelta = size;
    }

    platform::RectTransform* Find(std::string_view path) const {
        platform::Transform* found = UiKit::BelowCanvas(canvas_, path);
        return found ? found->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
    }

private:
    platform::Transform& canvas_;
};

void PutLever(const Placer& at, const char* lever, const char* caption, const Lever& place) {
    at.Put(lever, {place.x, place.bottom + 0.5f * place.length}, {kLeverWidth, place.length});
    at.Put(caption, {place.x, place.bottom - kKnobOverhang.y - 4.0f - 0.5f * kCaption.y}, kCaption);
}

// Both layouts' levers and door buttons stand in the same places.
void PutLevers(const Placer& at, const Lever& brake, const Lever& throttle, Vector2 doors) {
    for (const char* layout : {N::kArcade, N::kHardcore}) {
        const std::string root(layout);
        PutLever(at, (root + "/Brake").c_str(), (root + "/BrakeCaption").c_str(), brake);
        PutLever(at, (root + "/Throttle").c_str(), (root + "/ThrottleCaption").c_str(), throttle);
        at.Put(root + "/Doors", doors, kButton);
    }
}

// The strip beside the throttle, as long as the lever, its scale fitted so that a station enters at
// the strip's top.
void PutStrip(const Placer& at, float x, const Lever& throttle) {
    at.Put(N::kMinimap, {x, throttle.bottom + 0.5f * throttle.length}, {kStripWidth, throttle.length});
    if (platform::RectTransform* name = at.Find(std::string(N::kMinimap) + "/Name")) {
        name->anchoredPosition = {0.0f, kKnobOverhang.y + 4.0f};
        name->sizeDelta = kStationName;
    }
    if (platform::RectTransform* strip = at.Find(N::kMinimap))
        if (auto* map = strip->gameObject()->GetComponent<Minimap>())
            map->multipler = kAnnounced / ((1.0f - kStripTrain) * throttle.length - kMarkerHalf);
}

// How the middle of the view above the dials is shared.
enum class Shape {
    Wide,     // the goal strip under the pause button; cue, grade and penalty stacked over the dials
    Short,    // too low for that stack: the goal joins the top row, grade and penalty side by side
    Upright,  // narrower than high: the controls in the lower part, the displays over them
};

// Height a wide canvas needs for its stack: dials, cue, grade, penalty, goal strip and top row.
constexpr float kStackHeight = kMargin + kSpeedDial + kGap + kCue.y + kGap + kGrade.y + kGap + kPenalty.y +
                               kGap + kGoal.y + kGap + kMargin + kTopRow;

// The top row, the goal strip and the penalty banner. Returns the lowest a lever's track may reach
// up to.
float PutTop(const Placer& at, Vector2 canvas, Shape shape) {
    const float w = canvas.x, h = canvas.y;
    const float row = h - kMargin - 0.5f * kPill.y;
    const float under_row = h - kMargin - kTopRow - kGap;
    at.Put(N::kPauseButton, {kMargin + 0.5f * kPause.x, h - kMargin - 0.5f * kPause.y}, kPause);
    const float money_x = kMargin + kPause.x + kGap + 0.5f * kPill.x;
    at.Put(N::kMoney, {money_x, row}, kPill);
    at.Put(N::kSemaphoreIndicator, {w - kMargin - 0.5f * kSignal.x, row}, kSignal);
    // The station's name stands over the throttle, between the lever and whatever is above it.
    const float name_band = kStationName.y + 4.0f + kKnobOverhang.y;
    if (shape == Shape::Short) {
        const float timer_x = money_x + 0.5f * (kPill.x + kTimer.x) + kGap;
        at.Put(N::kTimer, {timer_x, row}, kTimer);
        at.Put(N::kGoal, {timer_x + 0.5f * (kTimer.x + kGoal.x) + kGap, row}, kGoal);
        const float y = under_row - 0.5f * kPenalty.y;
        at.Put(N::kGradeBanner, {0.5f * (w - kGap - kGrade.x), under_row - 0.5f * kGrade.y}, kGrade);
        at.Put(N::kPenalty, {0.5f * (w + kGap + kPenalty.x), y}, kPenalty);
        return under_row - name_band;
    }
    // Centred, unless a narrow screen's centre lies under the coins.
    at.Put(N::kTimer, {std::max(0.5f * w, money_x + 0.5f * (kPill.x + kTimer.x) + kGap), row}, kTimer);
    const float goal_y = under_row - 0.5f * kGoal.y;
    at.Put(N::kGoal, {kMargin + 0.5f * kGoal.x, goal_y}, kGoal);
    at.Put(N::kPenalty, {0.5f * w, goal_y - 0.5f * kGoal.y - kGap - 0.5f * kPenalty.y}, kPenalty);
    // The brake's knob stays under the goal strip; the throttle's name beside it.
    return std::min(under_row - kGoal.y - kGap - kKnobOverhang.y, under_row - name_band);
}

}  // namespace

Vector2 HudLayout::CanvasSize(const platform::Canvas& canvas) {
    const float w = static_cast<float>(platform::Screen::width());
    const float h = static_cast<float>(platform::Screen::height());
    return Vector2(w, h - canvas.reservedTop) / canvas.ScaleFactorFor(w, h);
}

void HudLayout::Arrange(Vector2 canvas) {
    arranged_for_ = canvas;
    const Placer at(*transform());
    const float w = canvas.x, h = canvas.y;
    const Shape shape = w < h ? Shape::Upright : h < kStackHeight ? Shape::Short : Shape::Wide;
    const bool upright = shape == Shape::Upright;
    const float top = PutTop(at, canvas, shape);

    const float knob = 0.5f * kLeverWidth + kKnobOverhang.x;
    const float strip_x = w - kMargin - 0.5f * kStripWidth;
    Lever brake{kMargin + knob};
    Lever throttle{strip_x - 0.5f * kStripWidth - kGap - knob};
    // Lowest and highest a lever's track may reach: its caption and knob below it, the station's
    // name and the top row above it.
    const float above_caption = kCaption.y + 4.0f + kKnobOverhang.y;
    const float row_y = kMargin + 0.5f * kButton.y;
    const float dial_y = kMargin + 0.5f * kSpeedDial;

    if (upright) {
        // Everything a thumb works in the lower part: levers in the corners, buttons between them.
        const float left = brake.x + knob + kGap, right = throttle.x - knob - kGap;
        const float middle = 0.5f * (left + right);
        brake.bottom = throttle.bottom = kMargin + above_caption;
        brake.length = throttle.length = std::min(kLongestLever, top - brake.bottom);
        const float pitch = kButton.x + kGap;
        const char* row[] = {N::kReverser, nullptr, N::kCameraButton, N::kLightsButton};
        for (int i = 0; i < 4; ++i)
            if (row[i]) at.Put(row[i], {middle + (static_cast<float>(i) - 1.5f) * pitch, row_y}, kButton);
        const float dials_y = kMargin + kButton.y + kGap + 0.5f * kSpeedDial;
        const float speed_x = middle - 0.5f * (kSpeedDial + kGap + kAccelDial) + 0.5f * kSpeedDial;
        at.Put(N::kSpeedometer, {speed_x, dials_y}, {kSpeedDial, kSpeedDial});
        at.Put(N::kAccelerometer, {speed_x + 0.5f * (kSpeedDial + kAccelDial) + kGap, dials_y},
               {kAccelDial, kAccelDial});
        const float get_out_y = dials_y + 0.5f * kSpeedDial + kGap + 0.5f * kGetOut.y;
        at.Put(N::kGetOutButton, {middle, get_out_y}, kGetOut);
        at.Put(N::kHornButton, {middle + 0.5f * (kGetOut.x + kButton.x) + kGap, get_out_y}, kButton);
        const float cue_y = get_out_y + 0.5f * (kGetOut.y + kCue.y) + kGap;
        at.Put(N::kStopDistance, {middle, cue_y}, kCue);
        // Over the levers' tops and the station's name.
        const float name_top = throttle.bottom + throttle.length + kKnobOverhang.y + 4.0f + kStationName.y;
        at.Put(N::kGradeBanner,
               {0.5f * w, std::max(cue_y + 0.5f * kCue.y, name_top) + kGap + 0.5f * kGrade.y}, kGrade);
        PutLevers(at, brake, throttle, {middle - 0.5f * pitch, row_y});
    } else {
        const float middle = 0.5f * w;
        at.Put(N::kReverser, {middle - kRowOuter, row_y}, kButton);
        at.Put(N::kCameraButton, {middle + kRowInner, row_y}, kButton);
        at.Put(N::kLightsButton, {middle + kRowOuter, row_y}, kButton);
        // Over the camera button, clear of the dials and of the throttle beside the row.
        at.Put(N::kHornButton, {middle + kRowInner, row_y + kButton.y + kGap}, kButton);
        at.Put(N::kSpeedometer, {middle - kDialX, dial_y}, {kSpeedDial, kSpeedDial});
        at.Put(N::kAccelerometer, {middle + kDialX, dial_y}, {kAccelDial, kAccelDial});
        const float cue_y = dial_y + 0.5f * (kSpeedDial + kCue.y) + kGap;
        at.Put(N::kStopDistance, {middle, cue_y}, kCue);
        at.Put(N::kGetOutButton, {middle + 0.5f * (kCue.x + kGetOut.x) + kGap, cue_y}, kGetOut);
        if (shape == Shape::Wide)
            at.Put(N::kGradeBanner, {middle, cue_y + 0.5f * (kCue.y + kGrade.y) + kGap}, kGrade);
        // The levers reach down beside the bottom row, or stop above it where it is in their way.
        const float row_half = kRowOuter + 0.5f * kButton.x;
        const bool row_in_the_way =
            middle - row_half < brake.x + knob + kGap || middle + row_half > throttle.x - knob - kGap;
        const float bottom = (row_in_the_way ? kMargin + kButton.y + kGap : kMargin) + above_caption;
        const float length = std::min(kLongestLever, top - bottom);
        brake.bottom = throttle.bottom = 0.5f * (bottom + top - length);
        brake.length = throttle.length = length;
        PutLevers(at, brake, throttle, {middle - kRowInner, row_y});
    }
    PutStrip(at, strip_x, throttle);
}

void HudLayout::Update() {
    const auto* canvas = gameObject()->GetComponent<platform::Canvas>();
    if (!canvas) return;
    const Vector2 size = CanvasSize(*canvas);
    if (size != arranged_for_) Arrange(size);
}
