// The built game's screenshots of the showcase: the interface in place and in its colours at two
// window sizes, the scene drawn (sky, lit and glowing surfaces, world text), and text that looks the
// same drawn over the scene as drawn alone; and a frame of the game's own "Game" scene once it exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "GameShots.h"
#include "SavedImage.h"
#include "ShowcaseLayout.h"

using L = ShowcaseLayout;
using platform::Color;
using platform::Rect;

namespace {

const SavedImage& Showcase(int width = 1280, int height = 720) {
    return GameShots::Take({"Showcase", width, height, 1.0});
}

#define SKIP_WITHOUT_DISPLAY(shot)                                         \
    if (GameShots::noDisplay()) GTEST_SKIP() << "no display for the game"; \
    ASSERT_FALSE((shot).empty())

// Colours are compared per channel in 0..255; antialiasing and the driver's rounding get this much.
constexpr int kTolerance = 24;

Color Scaled(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// The tight box around the pixels of one colour inside a reference rectangle, in image pixels.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, count = 0;
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
};

Box PixelsOf(const SavedImage& shot, const Rect& area, const Color& color, int tolerance) {
    Box box;
    int x0, y0, x1, y1;
    shot.PixelBox(area, 0.0f, x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (SavedImage::Distance(shot.At(x, y), color) <= tolerance) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x);
                box.y1 = std::max(box.y1, y);
                ++box.count;
            }
    return box;
}

void ExpectColorAt(const SavedImage& shot, float x, float y, const Color& expected, const char* what) {
    const SavedImage::Pixel p = shot.AtReference(x, y);
    EXPECT_LE(SavedImage::Distance(p, expected), kTolerance)
        << what << " at (" << x << ", " << y << ") is " << p.r << "," << p.g << "," << p.b;
}

// Every check of the interface, in reference units, so the same list holds at any 16:9 size.
void ExpectInterface(const SavedImage& shot) {
    // The button's gradient is at 95 % of its colour half way up; its label sits in the middle.
    ExpectColorAt(shot, L::kButton.x + 12.0f, L::kButton.center().y, Scaled(L::kButtonColor, 0.95f),
                  "button");

    const platform::Vector2 c = L::kGauge.center();
    ExpectColorAt(shot, c.x - 35.0f, c.y, L::kGaugeColor, "gauge, a quarter turn from its start");
    ExpectColorAt(shot, c.x, c.y + 35.0f, L::kGaugeColor, "gauge, half way round");
    ExpectColorAt(shot, c.x + 25.0f, c.y - 25.0f, L::kGaugeBackColor, "gauge, past its fill");

    const float bar_y = L::kBar.center().y;
    ExpectColorAt(shot, L::kBar.x + L::kBar.width * 0.2f, bar_y, L::kBarColor, "bar, inside its fill");
    ExpectColorAt(shot, L::kBar.x + L::kBar.width * 0.7f, bar_y, L::kBarBackColor, "bar, past its fill");

    ExpectColorAt(shot, L::kFadeSquare.center().x, L::kFadeSquare.center().y, Color(0.5f, 0.5f, 0.5f),
                  "square in a half-transparent group");
    ExpectColorAt(shot, L::kFadeBacking.x + 5.0f, L::kFadeBacking.y + 5.0f, Color::black(), "group backing");

    const platform::Vector2 dial = L::kDial.center();
    ExpectColorAt(shot, dial.x, dial.y + 77.0f, Color(0.95f, 0.95f, 0.95f), "dial ring");
    const float turn = -L::kNeedleDegrees * 3.14159265f / 180.0f;
    ExpectColorAt(shot, dial.x + 40.0f * std::sin(turn), dial.y + 40.0f * std::cos(turn),
                  Color(0.9f, 0.1f, 0.1f), "needle");

    ExpectColorAt(shot, L::kLabelPanel.x + 6.0f, L::kLabelPanel.center().y, L::kLabelPanelColor,
                  "label panel");
    const Box letters = PixelsOf(shot, L::kLabelPanel, L::kLabelTextColor, 40);
    const float area = shot.scale() * shot.scale();
    EXPECT_GT(letters.count, static_cast<int>(600 * area)) << "the label's letters";
}

TEST(ShowcaseInterface, EveryWidgetInItsPlaceAndColourAt1280x720) {
    const SavedImage& shot = Showcase();
    SKIP_WITHOUT_DISPLAY(shot);
    ExpectInterface(shot);
}

TEST(ShowcaseScene, DrawsSkyLitSurfacesGlowAndWorldText) {
    const SavedImage& shot = Showcase();
    SKIP_WITHOUT_DISPLAY(shot);

    std::set<int> colours;
    double sum = 0.0, squares = 0.0;
    for (int y = 0; y < shot.height(); y += 3) {
        for (int x = 0; x < shot.width(); x += 3) {
            const SavedImage::Pixel p = shot.At(x, y);
            colours.insert((p.r / 8) << 10 | (p.g / 8) << 5 | (p.b / 8));
            const double luma = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
            sum += luma;
            squares += luma * luma;
        }
    }
    const double n = static_cast<double>((shot.height() + 2) / 3) * ((shot.width() + 2) / 3);
    EXPECT_GT(colours.size(), 200u) << "a frame of a few flat colours";
    EXPECT_GT(std::sqrt(squares / n - (sum / n) * (sum / n)), 20.0) << "a frame without contrast";

    int x0, y0, x1, y1;
    shot.PixelBox(L::kSkyView, 0.0f, x0, y0, x1, y1);
    int blue = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++total) {
            const SavedImage::Pixel p = shot.At(x, y);
            if (p.b > p.r + 30 && p.b > 150) ++blue;
        }
    EXPECT_GT(blue, total * 3 / 4) << "the sky above the tunnel is not the sky's blue";

    const Box lamp = PixelsOf(shot, L::kSignalView, Color(1.0f, 0.1f, 0.08f), 70);
    EXPECT_GT(lamp.count, 20) << "the signal's red lamp does not glow";

    const Box name = PixelsOf(shot, L::kBoardView, Color::white(), 60);
    const Box board = PixelsOf(shot, L::kBoardView, Color(0.15f, 0.25f, 0.5f), 60);
    EXPECT_GT(name.count, 60) << "no letters on the station board";
    EXPECT_GT(board.count, name.count) << "the station board itself is missing";
}

TEST(LabelText, DrawnOverTheSceneMatchesDrawnAlone) {
    const SavedImage& full = Showcase();
    SKIP_WITHOUT_DISPLAY(full);
    const SavedImage& alone = GameShots::Take({"ShowcaseLabel", 1280, 720, 0.1});
    ASSERT_FALSE(alone.empty());

    // Inside the panel, clear of its rounded, antialiased rim, nothing of the scene shows through.
    int x0, y0, x1, y1;
    full.PixelBox(L::kLabelPanel, 12.0f, x0, y0, x1, y1);
    int worst = 0, wx = 0, wy = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (const int d = SavedImage::Distance(full.At(x, y), alone.At(x, y)); d > worst) {
                worst = d;
                wx = x;
                wy = y;
            }
    EXPECT_LE(worst, 3) << "largest difference at pixel (" << wx << ", " << wy << ")";
    EXPECT_GT(PixelsOf(alone, L::kLabelPanel, L::kLabelTextColor, 40).count, 600) << "no letters drawn alone";
    ExpectColorAt(alone, 640.0f, 360.0f, Color::black(), "the empty screen around the panel");
}

TEST(ScaleToWindow, InterfaceAndTextScaleWithTheWindow) {
    const SavedImage& small = Showcase();
    SKIP_WITHOUT_DISPLAY(small);
    const SavedImage& large = Showcase(2560, 1440);
    ASSERT_FALSE(large.empty());
    ExpectInterface(large);

    const Box a = PixelsOf(small, L::kLabelPanel, L::kLabelTextColor, 40);
    const Box b = PixelsOf(large, L::kLabelPanel, L::kLabelTextColor, 40);
    ASSERT_GT(a.count, 0);
    ASSERT_GT(b.count, 0);
    // Readable at the reference size: the 28-unit line stands about 20 pixels tall.
    EXPECT_GE(a.height(), 18);
    EXPECT_NEAR(b.width(), 2 * a.width(), 4) << "the line's length does not follow the window";
    EXPECT_NEAR(b.height(), 2 * a.height(), 4) << "the letters' height does not follow the window";
    EXPECT_NEAR(b.x0, 2 * a.x0, 3);
    EXPECT_NEAR(b.y0, 2 * a.y0, 3);
}

TEST(GameScene, TheGameDrawsAFullFrameWithItsInterface) {
    const GameShots::Request request{"Game", 1280, 720, 3.0};
    const SavedImage& shot = GameShots::Take(request, GameShots::kUnknownScene);
    if (GameShots::noDisplay()) GTEST_SKIP() << "no display for the game";
    if (GameShots::ExitCode(request) == GameShots::kUnknownScene) GTEST_SKIP() << "no \"Game\" scene yet";
    ASSERT_FALSE(shot.empty());
    std::set<int> colours;
    int black = 0, total = 0;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4, ++total) {
            const SavedImage::Pixel p = shot.At(x, y);
            colours.insert((p.r / 8) << 10 | (p.g / 8) << 5 | (p.b / 8));
            if (p.r + p.g + p.b < 12) ++black;
        }
    EXPECT_GT(colours.size(), 100u) << "the game's frame is a few flat colours";
    EXPECT_LT(black, total * 9 / 10) << "the game's frame is black";
}

// --- the game's own views, from demo runs with the driver bot at the controls ----------------------

const SavedImage& Run(const std::string& flags, double after, uint32_t seed = 1) {
    return GameShots::Take({"Game", 1280, 720, after, flags, seed});
}
// Open air on line 1 in free ride, just under way.
const SavedImage& OpenAir() {
    return Run("--demo 1:0", 3.0);
}
// Inside a tunnel of line 2 at speed.
const SavedImage& Tunnel() {
    return Run("--demo 2:1", 25.0);
}
// Standing at Kuntsevskaya with the doors open.
const SavedImage& AtStation() {
    return Run("--demo 1:0", 31.0);
}
// Standing at the first platform of line 4 (Notting Hill Gate) and of line 5 (La Défense).
const SavedImage& TubeStation() {
    return Run("--demo 4:0", 31.0);
}
const SavedImage& VaultStation() {
    return Run("--demo 5:0", 31.0);
}
// The first platform of a night run, in rain.
const SavedImage& Night() {
    return Run("--demo 1:0", 20.0, 2);
}

// Mission 1 a few seconds after its departure, in the driving view and in the free cabin view.
const SavedImage& DrivingView() {
    return Run("--demo 1:1", 4.0);
}
const SavedImage& CabinView() {
    return Run("--demo 1:1 --view 1", 4.0);
}

// The driver got out at Kuntsevskaya, looking back along the train from the platform.
const SavedImage& OnFoot() {
    return Run("--demo 1:0 --on-foot", 33.0);
}

// Brightest minus darkest luma in an area: small where one flat surface covers it.
double LumaSpread(const SavedImage& shot, const Rect& area) {
    int x0, y0, x1, y1;
    shot.PixelBox(area, 0.0f, x0, y0, x1, y1);
    double lo = 255.0, hi = 0.0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            const SavedImage::Pixel p = shot.At(x, y);
            const double luma = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
            lo = std::min(lo, luma);
            hi = std::max(hi, luma);
        }
    return hi > lo ? hi - lo : 0.0;
}

double MeanLuma(const SavedImage& shot, const Rect& area) {
    int x0, y0, x1, y1;
    shot.PixelBox(area, 0.0f, x0, y0, x1, y1);
    double sum = 0.0;
    int n = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2, ++n) {
            const SavedImage::Pixel p = shot.At(x, y);
            sum += 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
        }
    return n ? sum / n : 0.0;
}

const Rect kWholeFrame{0.0f, 0.0f, 1280.0f, 720.0f};
// Reference rectangles, from the lower left: each lever with its handle's overhang, the speedometer,
// the next station's name over the strip, and the sky between the coin counter and the passenger button.
const Rect kBrakeLever{30.0f, 170.0f, 140.0f, 400.0f};
const Rect kPowerLever{1040.0f, 170.0f, 140.0f, 400.0f};
const Rect kSpeedometer{415.0f, 15.0f, 220.0f, 220.0f};
const Rect kStationName{1060.0f, 560.0f, 195.0f, 30.0f};
const Rect kSky{400.0f, 480.0f, 400.0f, 180.0f};

void ExpectFullFrame(const SavedImage& shot, const char* what) {
    std::set<int> colours;
    double sum = 0.0, squares = 0.0;
    int n = 0;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3, ++n) {
            const SavedImage::Pixel p = shot.At(x, y);
            colours.insert((p.r / 8) << 10 | (p.g / 8) << 5 | (p.b / 8));
            const double luma = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
            sum += luma;
            squares += luma * luma;
        }
    EXPECT_GT(colours.size(), 100u) << what << ": a frame of a few flat colours";
    EXPECT_GT(std::sqrt(squares / n - (sum / n) * (sum / n)), 15.0) << what << ": a frame without contrast";
}

// The handles are opaque white wherever the levers stand, and the speedometer has a white ring.
void ExpectHud(const SavedImage& shot, const char* what) {
    const Color handle(0.96f, 0.97f, 1.0f);
    EXPECT_GT(PixelsOf(shot, kBrakeLever, handle, 40).count, 1500) << what << ": no brake lever handle";
    EXPECT_GT(PixelsOf(shot, kPowerLever, handle, 40).count, 1500) << what << ": no power lever handle";
    EXPECT_GT(PixelsOf(shot, kSpeedometer, Color(0.95f, 0.95f, 0.95f), 40).count, 800)
        << what << ": no speedometer ring or ticks";
}

void ExpectStationName(const SavedImage& shot, const char* what) {
    EXPECT_GT(PixelsOf(shot, kStationName, Color(0.96f, 0.97f, 1.0f), 40).count, 300)
        << what << ": no station name over the strip";
}

TEST(DemoViews, OpenAirDayIsAFullFrameWithItsHud) {
    const SavedImage& shot = OpenAir();
    SKIP_WITHOUT_DISPLAY(shot);
    ExpectFullFrame(shot, "open air");
    ExpectHud(shot, "open air");
}

TEST(DemoViews, TunnelIsDarkerThanOpenAir) {
    const SavedImage& day = OpenAir();
    SKIP_WITHOUT_DISPLAY(day);
    const SavedImage& tunnel = Tunnel();
    ASSERT_FALSE(tunnel.empty());
    ExpectFullFrame(tunnel, "tunnel");
    ExpectHud(tunnel, "tunnel");
    EXPECT_LT(MeanLuma(tunnel, kWholeFrame), 0.7 * MeanLuma(day, kWholeFrame));
}

TEST(DemoViews, StationStopShowsTheStationName) {
    const SavedImage& shot = AtStation();
    SKIP_WITHOUT_DISPLAY(shot);
    ExpectFullFrame(shot, "station");
    ExpectHud(shot, "station");
    ExpectStationName(shot, "station");
}

// The later lines' stations: the name, accents and all, stands out against the hall behind it, and
// the platform's own signs are in view: the roundels' red rings, the enamel plates' deep blue.
TEST(DemoViews, TheLaterLinesStationsShowTheirNamesAndTheirSigns) {
    const struct {
        const SavedImage& shot;
        const char* what;
        Color sign;
    } stations[] = {{TubeStation(), "deep tube", Color::Bytes(204, 22, 30)},
                    {VaultStation(), "white vault", Color::Bytes(16, 36, 92)}};
    SKIP_WITHOUT_DISPLAY(stations[0].shot);
    for (const auto& station : stations) {
        ASSERT_FALSE(station.shot.empty()) << station.what;
        ExpectFullFrame(station.shot, station.what);
        ExpectHud(station.shot, station.what);
        ExpectStationName(station.shot, station.what);
        EXPECT_GT(LumaSpread(station.shot, kStationName), 90.0)
            << station.what << ": the name is lost in the hall";
        EXPECT_GT(PixelsOf(station.shot, kWholeFrame, station.sign, 70).count, 15)
            << station.what << ": no name sign on the platform";
    }
}

TEST(DemoViews, NightSkyIsDarkAndTheNameStillShows) {
    const SavedImage& night = Night();
    SKIP_WITHOUT_DISPLAY(night);
    const SavedImage& day = OpenAir();
    ASSERT_FALSE(day.empty());
    ExpectFullFrame(night, "night");
    ExpectHud(night, "night");
    ExpectStationName(night, "night");
    EXPECT_LT(MeanLuma(night, kSky), 0.5 * MeanLuma(day, kSky)) << "the night sky is not dark";
}

// The windscreen's middle pillar of the cabin stands in the centre of the view, where the driving view
// sees sky, horizon and track.
const Rect kWindscreenPillar{610.0f, 250.0f, 60.0f, 300.0f};

TEST(DemoViews, CabinViewShowsTheCabinAroundTheWindscreen) {
    const SavedImage& cabin = CabinView();
    SKIP_WITHOUT_DISPLAY(cabin);
    const SavedImage& driving = DrivingView();
    ASSERT_FALSE(driving.empty());
    ExpectFullFrame(cabin, "cabin");
    ExpectHud(cabin, "cabin");
    EXPECT_GT(LumaSpread(driving, kWindscreenPillar), 40.0) << "the driving view should see the line ahead";
    EXPECT_LT(LumaSpread(cabin, kWindscreenPillar), 20.0) << "no cabin pillar in the free cabin view";
}

// The platform's light floor fills the bottom of the view; the cab's levers are gone and the button
// that takes the seat again stands at the right.
const Rect kFloorAhead{340.0f, 0.0f, 600.0f, 90.0f};
const Rect kOnFootButtons{1000.0f, 260.0f, 280.0f, 200.0f};

TEST(DemoViews, OnFootThePlatformIsSeenWithoutTheCab) {
    const SavedImage& shot = OnFoot();
    SKIP_WITHOUT_DISPLAY(shot);
    ExpectFullFrame(shot, "on foot");
    EXPECT_GT(MeanLuma(shot, kFloorAhead), 150.0) << "no platform floor under the walker's view";
    const Color handle(0.96f, 0.97f, 1.0f);
    EXPECT_LT(PixelsOf(shot, kBrakeLever, handle, 40).count, 300) << "the cab's brake lever still shows";
    EXPECT_GT(PixelsOf(shot, kOnFootButtons, Color(0.2f, 0.45f, 0.85f), 60).count, 1500)
        << "no DRIVE button beside the cab";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // CTest reads 77 as "skipped": no X server, no xvfb-run and no off-screen GL on this machine,
    // or nothing to look at yet (the game's scene before it exists).
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (result == 0 && run.test_to_run_count() > 0 && run.skipped_test_count() == run.test_to_run_count()) {
        std::printf("%s\n", GameShots::noDisplay() ? "No display, xvfb-run or off-screen GL: skipped."
                                                   : "Nothing to check yet: skipped.");
        return 77;
    }
    return result;
}
