#pragma once
#include <optional>

#include "platform/gl/GlObject.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/math/Color.h"

namespace platform {

struct ViewState;

// The sky behind everything: a gradient from the horizon to the zenith made from the tint of the
// sky material ("_Tint", else its colour), so a day, dusk or night look is one colour in content.
// It is drawn after the opaque meshes, on the far plane and depth-tested, so the rasteriser shades
// only the pixels of sky that show (in a tunnel, next to none).
class SkyPass {
public:
    bool Init();
    void Draw(const ViewState& view, const Color& tint);

private:
    std::optional<ShaderProgram> shader_;
    GLint inverse_uniform_ = -1, camera_uniform_ = -1;
    GLint zenith_uniform_ = -1, horizon_uniform_ = -1, ground_uniform_ = -1;
    GlObject vertex_array_;
};

}  // namespace platform
