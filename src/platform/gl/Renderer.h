#pragma once
#include <cstdint>
#include <vector>

#include "platform/gl/FontAtlas.h"
#include "platform/gl/FontTexture.h"
#include "platform/gl/MeshCache.h"
#include "platform/gl/MeshPass.h"
#include "platform/gl/OffscreenTarget.h"
#include "platform/gl/RainPass.h"
#include "platform/gl/RenderScale.h"
#include "platform/gl/SkyPass.h"
#include "platform/gl/TextLayout.h"
#include "platform/gl/UiRenderer.h"
#include "platform/gl/ViewState.h"
#include "platform/gl/WorldTextPass.h"

namespace platform {

class Camera;
class World;

// Draws one frame of a world into the bound framebuffer: every enabled camera in increasing depth
// (clear colour, opaque meshes, the sky where they left the view empty, world labels, transparent
// meshes, rain), then the interface over all of them. It reads only the world's RenderRegistry,
// RenderSettings and canvases; it never changes the scene. GPU copies of meshes and the font live here
// between frames. Below a render scale of 1 the cameras draw into a smaller frame of their own,
// stretched over the window before the interface is drawn at full size.
class Renderer {
public:
    // CPU time of the frame's passes, summed over frames until ResetTimes; the window benchmark
    // reads it. Waits on the GPU (glFinish, buffer swaps) happen outside and are not in it.
    struct Times {
        double traverse_cull = 0.0;  // seconds: camera order, views, light picking, collecting meshes,
                                     // labels and the interface
        double submit = 0.0;         // seconds: clears, every pass's draw calls, uploads, evictions
    };

    Renderer() : layout_(fonts_), ui_(layout_), world_text_(layout_) {}

    // Reads and bakes the interface font. Needs no GL context, so it may run on another thread
    // while the window opens; Init does it when it has not been done. A missing font only costs the
    // text.
    void LoadFonts();
    // Needs the GL context current. False, after error lines, when a shader does not build.
    bool Init();
    void Render(World& world, int width, int height);
    const Times& times() const { return times_; }
    RenderScale& scale() { return scale_; }
    // The share of the window's rows the last frame's scene was drawn at.
    float lastScale() const { return last_scale_; }
    // A rasteriser on the CPU (Mesa's llvmpipe or softpipe, SwiftShader), known after Init.
    bool software() const { return software_; }
    void ResetTimes() { times_ = {}; }

private:
    void RenderCamera(World& world, const Camera& camera, int width, int height);
    // Binds the scene's own frame of that size, remembering the framebuffer it replaces; false
    // when the driver cannot make it.
    bool BindSceneFrame(int width, int height, GLint& window_frame);

    FontAtlas fonts_;
    bool fonts_loaded_ = false;
    TextLayout layout_;
    FontTexture font_texture_;
    MeshCache meshes_;
    UiRenderer ui_;
    SkyPass sky_;
    MeshPass meshes_pass_;
    WorldTextPass world_text_;
    RainPass rain_;
    ViewState view_;
    RenderScale scale_;
    float last_scale_ = 1.0f;
    bool software_ = false;
    OffscreenTarget scene_frame_;
    std::vector<Camera*> cameras_;
    uint64_t frame_ = 0;
    Times times_;
};

}  // namespace platform
