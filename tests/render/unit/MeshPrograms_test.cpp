// Every mesh program the pass can ask for compiles and links: each way of shading with each count
// of spot and point lights a draw can have. Built on first use in the game, a broken one would only
// show as meshes missing in the one scene that needs it.
#include "platform/gl/MeshPrograms.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gl/LightPicker.h"
#include "platform/sdl/Window.h"

using namespace platform;

namespace {

// In a desktop core context and in a GLES 3.0 one, whose compiler is stricter.
class MeshProgramsTest : public ::testing::TestWithParam<bool> {};

TEST_P(MeshProgramsTest, EveryShadingAndLightCountBuilds) {
    // Without an X display, SDL's off-screen driver gives a GL context through EGL.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window window;
    Window::Options options;
    options.hidden = true;
    options.width = 64;
    options.height = 64;
    options.gles = GetParam();
    if (!window.Open(options)) GTEST_SKIP() << "no GL context";

    MeshPrograms programs;
    ASSERT_TRUE(programs.Init());
    using Shading = MeshPrograms::Shading;
    for (Shading shading : {Shading::kUnlit, Shading::kSmooth, Shading::kFlat})
        for (int spots = 0; spots <= LightPicker::kMaxPerDraw; ++spots)
            for (int points = 0; spots + points <= LightPicker::kMaxPerDraw; ++points) {
                const MeshPrograms::Program* program = programs.Get(shading, spots, points);
                ASSERT_NE(program, nullptr) << static_cast<int>(shading) << " " << spots << "+" << points;
                EXPECT_EQ(program->lights, shading == Shading::kUnlit ? 0 : spots + points);
                if (program->lights > 0) {
                    EXPECT_NE(program->u.light_position, -1) << "lights not used";
                }
            }
}

INSTANTIATE_TEST_SUITE_P(Contexts, MeshProgramsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gles" : "Core"; });

}  // namespace
