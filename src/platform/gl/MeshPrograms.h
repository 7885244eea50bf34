#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/gl/LightPicker.h"
#include "platform/gl/ShaderProgram.h"

namespace platform {

// The mesh pass's shader programs: one for each way of shading and each count of spot and point
// lights a draw has. A software rasteriser runs every light a shader could take and both sides of
// every branch, so a program that takes exactly the draw's lights, with no branch on the material,
// costs each pixel only what it shows. Programs are built on first use; the light-free ones at Init,
// so a shader that does not compile is found at start.
class MeshPrograms {
public:
    enum class Shading { kUnlit, kSmooth, kFlat };
    struct Uniforms {
        GLint model = -1, normal_matrix = -1, view_projection = -1;
        GLint color = -1, emission = -1;
        GLint ambient = -1, sun_direction = -1, sun_color = -1;
        GLint light_position = -1, light_color = -1, light_direction = -1;
        GLint camera = -1, fog = -1;
    };
    struct Program {
        ShaderProgram shader;
        Uniforms u;
        int lights = 0;          // spots and point lights it takes, spots first
        uint64_t view_pass = 0;  // the pass whose view uniforms it holds
        // The light set last sent, so neighbours that share their lamps skip the upload.
        LightPicker::Choice sent{};
        int sent_count = -1;
    };

    bool Init();
    // Null when that program does not build (the error is logged once). Unlit programs take no lights.
    Program* Get(Shading shading, int spots, int points);
    // The fragment stage's text for that program.
    static std::string FragmentSource(Shading shading, int spots, int points);

private:
    static constexpr int kCounts = LightPicker::kMaxPerDraw + 1;
    static constexpr int kSlots = 3 * kCounts * kCounts;

    std::array<std::optional<Program>, kSlots> programs_;
    std::array<bool, kSlots> failed_{};
};

}  // namespace platform
