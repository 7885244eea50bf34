#pragma once
#include <optional>
#include <vector>

#include "platform/gl/GlObject.h"
#include "platform/gl/ShaderProgram.h"

namespace platform {

class RainEffect;
struct ViewState;

// Rain as falling streaks inside each RainEffect's box, up to kMaxDrops at intensity 1. The drops
// are made on the GPU from their number alone and keep their place in the world while the box
// follows the camera, so rain around a moving train streams past rather than riding along.
// The box keeps the world's axes (rain falls straight down however the camera is turned).
class RainPass {
public:
    static constexpr int kMaxDrops = 6000;

    bool Init();
    void Draw(const std::vector<RainEffect*>& effects, const ViewState& view);

private:
    std::optional<ShaderProgram> shader_;
    GLint view_projection_uniform_ = -1, box_min_uniform_ = -1, box_size_uniform_ = -1;
    GLint time_uniform_ = -1, camera_uniform_ = -1, fog_uniform_ = -1;
    GlObject vertex_array_;
};

}  // namespace platform
