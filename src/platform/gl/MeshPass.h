#pragma once
#include <optional>
#include <vector>

#include "platform/gl/LightPicker.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/render/Material.h"

namespace platform {

class MeshCache;
class MeshRenderer;
struct GpuMesh;
struct ViewState;

// Draws the mesh renderers one camera sees, forward shaded: the material's colour times the vertex
// colours, lit by the ambient light, the main directional light and up to eight point and spot
// lights nearest the renderer's bounds, plus the material's emission, then fogged. Emission is
// fogged much less than lit colour, so signals and stop signs still read far down a foggy tunnel.
// Opaque renderers are drawn near to far, transparent ones after them far to near, blended and
// without writing depth. Renderers outside the view are left out before anything is sent.
class MeshPass {
public:
    bool Init();
    // Sorts what this camera sees into the two lists (uploading meshes not yet on the GPU).
    void Collect(const std::vector<MeshRenderer*>& renderers, const ViewState& view, MeshCache& meshes);
    void DrawOpaque(const ViewState& view);
    void DrawTransparent(const ViewState& view);

    size_t visibleCount() const { return opaque_.size() + transparent_.size(); }

private:
    struct Item {
        const GpuMesh* mesh;
        const Material* material;
        Matrix4x4 model;
        Bounds world;
        float depth;  // along the view, for sorting
    };
    struct Uniforms {
        GLint model = -1, normal_matrix = -1, view_projection = -1;
        GLint color = -1, emission = -1, unlit = -1, flat = -1;
        GLint ambient = -1, sun_direction = -1, sun_color = -1;
        GLint light_count = -1, light_position = -1, light_color = -1, light_direction = -1;
        GLint camera = -1, fog = -1;
    };

    void Begin(const ViewState& view);
    void Draw(const Item& item, const ViewState& view);

    std::optional<ShaderProgram> shader_;
    Uniforms u_;
    std::vector<Item> opaque_;
    std::vector<Item> transparent_;
    // The light set last sent, so neighbours that share their lamps skip the upload.
    LightPicker::Choice sent_{};
    int sent_count_ = -1;
};

}  // namespace platform
