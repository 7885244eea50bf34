#pragma once
#include "platform/math/Color.h"
#include "platform/ui/Rect.h"

// Where the built-in showcase puts its interface, in canvas units of the 1280 x 720 reference from
// the lower-left corner. The render tests read the same numbers to know which pixels to check.
struct ShowcaseLayout {
    static constexpr float kWidth = 1280.0f;
    static constexpr float kHeight = 720.0f;

    // An opaque panel with one line of text: identical wherever it is drawn, whatever lies behind.
    static constexpr platform::Rect kLabelPanel{24.0f, 624.0f, 440.0f, 72.0f};
    static constexpr platform::Color kLabelPanelColor{0.08f, 0.12f, 0.22f, 1.0f};
    static constexpr platform::Color kLabelTextColor{1.0f, 0.95f, 0.8f, 1.0f};
    static constexpr const char* kLabelText = "Next: Central Station 1.2 km";
    static constexpr int kLabelFontSize = 28;

    static constexpr platform::Rect kButton{1030.0f, 30.0f, 220.0f, 70.0f};
    static constexpr platform::Color kButtonColor{0.2f, 0.7f, 0.3f, 1.0f};
    static constexpr const char* kButtonText = "START";

    // A round gauge filled two thirds of the way, clockwise from the bottom.
    static constexpr platform::Rect kGauge{40.0f, 40.0f, 140.0f, 140.0f};
    static constexpr platform::Color kGaugeColor{1.0f, 0.55f, 0.1f, 1.0f};
    static constexpr float kGaugeFill = 0.65f;
    static constexpr platform::Color kGaugeBackColor{0.0f, 0.0f, 0.0f, 1.0f};

    // A bar filled from the left to 40 %.
    static constexpr platform::Rect kBar{940.0f, 660.0f, 300.0f, 28.0f};
    static constexpr platform::Color kBarBackColor{0.1f, 0.1f, 0.1f, 1.0f};
    static constexpr platform::Color kBarColor{0.1f, 0.8f, 0.9f, 1.0f};
    static constexpr float kBarFill = 0.4f;

    // A white square in a canvas group at half opacity over a black backing: mid grey.
    static constexpr platform::Rect kFadeBacking{220.0f, 40.0f, 90.0f, 90.0f};
    static constexpr platform::Rect kFadeSquare{235.0f, 55.0f, 60.0f, 60.0f};
    static constexpr float kFadeAlpha = 0.5f;

    // A gauge face with its needle, turned 40 degrees clockwise from straight up.
    static constexpr platform::Rect kDial{560.0f, 30.0f, 160.0f, 160.0f};
    static constexpr float kNeedleDegrees = -40.0f;

    // Where the camera shows parts of the scene, with room to spare: the station board with its
    // name, and the signal's glowing red lamp.
    static constexpr platform::Rect kBoardView{455.0f, 428.0f, 170.0f, 28.0f};
    static constexpr platform::Rect kSignalView{680.0f, 400.0f, 120.0f, 100.0f};
    // Open sky above the tunnel mouth, clear of the interface.
    static constexpr platform::Rect kSkyView{560.0f, 600.0f, 160.0f, 60.0f};
};
