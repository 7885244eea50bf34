#pragma once
#include <vector>

#include "platform/gl/LightPicker.h"
#include "platform/gl/MeshPrograms.h"
#include "platform/render/Material.h"

namespace platform {

class MeshCache;
class MeshRenderer;
struct GpuMesh;
struct ViewState;

// Draws the mesh renderers one camera sees, forward shaded: the material's colour times the vertex
// colours, lit by the ambient light, the main directional light and up to eight point and spot
// lights nearest the renderer's bounds (each draw with the program for just its lights), plus the
// material's emission, then fogged. Emission is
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
    using Program = MeshPrograms::Program;

    void Begin();
    void Draw(const Item& item, const ViewState& view);
    // Binds the program, with this view's uniforms when it has not had them in this pass yet.
    void Use(Program& program, const ViewState& view);
    void SendLights(Program& program, const LightPicker::Choice& chosen, int count, const ViewState& view);

    MeshPrograms programs_;
    bool ready_ = false;
    uint64_t pass_ = 0;
    const Program* current_ = nullptr;
    std::vector<Item> opaque_;
    std::vector<Item> transparent_;
};

}  // namespace platform
