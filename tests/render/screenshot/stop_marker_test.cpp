// The stop marker seen from the driving view where the driver bot comes to rest correctly, at a side
// and at an island platform of every template set (lines 1 to 5 each use their own set).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "GameShots.h"
#include "SavedImage.h"

namespace {

struct StopCase {
    int line;
    const char* kind;
    // The free ride's first station of that kind.
    const char* station;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << "line " << c.line << ", " << c.kind << " platform at " << c.station;
}

constexpr uint32_t kSeed = 1;
// The bot stands at a stop for its dwell of 6 s; by then the grade banner has gone again.
constexpr double kAfterTheStop = 2.5;

// When the bot's free ride of `line` comes to rest at `station`, from metro-sim with the game's seed;
// negative when it does not stop there.
double StopTime(int line, const std::string& station) {
    const std::string command = "echo '{\"line\": " + std::to_string(line) +
                                ", \"mission\": 0, \"prefs\": {\"gold\": 500}, \"stop_after\": 240}' | '" +
                                METRO_SIM_BINARY + "' --seed " + std::to_string(kSeed) +
                                " --scenario - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return -1.0;
    char buffer[4096];
    std::string line_text;
    while (std::fgets(buffer, sizeof buffer, pipe.get())) {
        line_text += buffer;
        if (line_text.back() != '\n') continue;
        const auto event = nlohmann::json::parse(line_text, nullptr, false);
        line_text.clear();
        if (event.is_object() && event["event"] == "stopped" && event["station"] == station)
            return event["t"].get<double>();
    }
    return -1.0;
}

// The marker's face glows in the stop sign's red: count those pixels in the middle of the view,
// clear of every cab control.
int MarkerPixels(const SavedImage& shot) {
    int x0, y0, x1, y1;
    shot.PixelBox({440.0f, 240.0f, 400.0f, 240.0f}, 0.0f, x0, y0, x1, y1);
    int red = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const SavedImage::Pixel p = shot.At(x, y);
            if (p.r > 180 && p.g < 90 && p.b < 90) ++red;
        }
    return red;
}

class MarkerInView : public ::testing::TestWithParam<StopCase> {};

TEST_P(MarkerInView, IsPlainlyInTheDrivingViewAtACorrectStop) {
    const StopCase& c = GetParam();
    const double stopped = StopTime(c.line, c.station);
    ASSERT_GT(stopped, 0.0) << "the bot made no stop at " << c.station;
    // The driving view is kept through the stop, as it stood when the train came to rest.
    const SavedImage& shot = GameShots::Take({"Game", 1280, 720, stopped + kAfterTheStop,
                                              "--demo " + std::to_string(c.line) + ":0 --view 0", kSeed});
    if (GameShots::noDisplay()) GTEST_SKIP() << "no display for the game";
    ASSERT_FALSE(shot.empty());
    // The board is some 180 x 75 pixels at this size, less its lettering.
    EXPECT_GT(MarkerPixels(shot), 4000) << "no stop marker in the middle of the view";
}

INSTANTIATE_TEST_SUITE_P(
    StopMarker, MarkerInView,
    ::testing::Values(StopCase{1, "side", "Kuntsevskaya"}, StopCase{1, "island", "Pionerskaya"},
                      StopCase{2, "side", "Kiyevskaya"}, StopCase{2, "island", "Krasnopresnenskaya"},
                      StopCase{3, "side", "Ramenki"}, StopCase{3, "island", "Lomonosovsky Prospekt"},
                      StopCase{4, "side", "Notting Hill Gate"}, StopCase{4, "island", "Gloucester Road"},
                      StopCase{5, "side", "La Défense"}, StopCase{5, "island", "La Seine"}),
    [](const ::testing::TestParamInfo<StopCase>& info) {
        return "Line" + std::to_string(info.param.line) + "_" + info.param.kind;
    });

}  // namespace
