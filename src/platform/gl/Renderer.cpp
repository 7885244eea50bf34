/*
 * Draws a frame in a fixed order: the scene's size is chosen, the cameras draw one after another,
 * a smaller scene is stretched over the window, and the interface goes on top at full size. One
 * view state is refilled for each camera and handed to its passes, so a camera must finish drawing
 * before the next begins. Laying out text can add letters to the font atlas, which is why the font
 * texture is synced between each layout and the draw that uses it. Init has to succeed before the
 * first Render.
 */
#include "platform/gl/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"

namespace platform {

namespace {

Vector3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// The colour a sky material shows: its main colour scaled by its "_Tint", where a tint of 0.5 grey
// leaves the colour as it is (so a tint can brighten or darken a sky both ways).
Color SkyTint(const Material& sky) {
    if (!sky.HasProperty("_Tint")) return sky.color;
    const Color t = sky.GetColor("_Tint");
    // A channel of 0.4 with a tint of 0.75 gives 0.4 * 0.75 * 2 = 0.6. Results may pass 1, as
    // nothing is clamped here, and alpha stays the main colour's.
    return {sky.color.r * t.r * 2.0f, sky.color.g * t.g * 2.0f, sky.color.b * t.b * 2.0f, sky.color.a};
}

// Adds the time from its making to its end to a total. Two clock reads and no allocation, so it
// stays in every build.
class ScopedTime {
public:
    // Keeps a reference to the total, which must outlive the timer.
    explicit ScopedTime(double& total) : total_(total), start_(std::chrono::steady_clock::now()) {}
    ~ScopedTime() {
        total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    // A copy would add the same span to the total a second time when it ended.
    ScopedTime(const ScopedTime&) = delete;
    ScopedTime& operator=(const ScopedTime&) = delete;

private:
    double& total_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace

void Renderer::LoadFonts() {
    // Set before the load is tried, so Init does not repeat a failed one. It is a plain bool: a
    // thread running LoadFonts must be joined before Init reads it.
    fonts_loaded_ = true;
    if (!fonts_.Load(FontAtlas::DefaultFolder()))
        Log::Error("No interface font could be read from " + FontAtlas::DefaultFolder().string() +
                   "; text is not drawn (set METRO_FONT_DIR to a folder holding DejaVuSans.ttf)");
}

bool Renderer::Init() {
    if (!fonts_loaded_) LoadFonts();
    font_texture_.Sync(fonts_);
    bool ok = ui_.Init();
    // The call stands left of && so that each pass is still set up after an earlier one failed.
    ok = sky_.Init() && ok;
    ok = meshes_pass_.Init() && ok;
    ok = world_text_.Init() && ok;
    ok = rain_.Init() && ok;
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, which would be undefined behaviour in a string_view; the empty
    // name matches no software rasteriser.
    const std::string_view renderer = name ? name : "";
    // std::any_of, not the ranges form: the browser build's library has no ranges::any_of.
    constexpr std::string_view kSoftware[] = {"llvmpipe", "softpipe", "SwiftShader"};
    software_ = std::any_of(std::begin(kSoftware), std::end(kSoftware), [&](std::string_view soft) {
        return renderer.find(soft) != std::string_view::npos;
    });
    return ok;
}

void Renderer::Render(World& world, int width, int height) {
    ++frame_;
    const float scale = scale_.ScaleFor(width, height);
    // At a scale of 0.85 a 1280 x 720 window gives 1088 x 612. The floor of 1 keeps a tiny or
    // minimised window from asking for an empty frame.
    int scene_width = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    int scene_height = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    GLint window_frame = 0;
    bool scaled = false;
    {
        ScopedTime time(times_.submit);
        // Rows decide: when rounding leaves the height unchanged, the scene goes straight to the
        // window's framebuffer. If the smaller frame is refused, the sizes return to the window's,
        // so the cameras below never need to know.
        scaled = scene_height < height && BindSceneFrame(scene_width, scene_height, window_frame);
        if (!scaled) {
            scene_width = width;
            scene_height = height;
        }
        last_scale_ = static_cast<float>(scene_height) / static_cast<float>(std::max(height, 1));
        glViewport(0, 0, scene_width, scene_height);
        // glClear leaves depth untouched while depth writes are off, so they are switched on
        // first.
        glDepthMask(GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    {
        ScopedTime time(times_.traverse_cull);
        const RenderRegistry& registry = world.Service<RenderRegistry>();
        // Inserting each camera after its equals keeps the registry's order among equal depths
        // without std::stable_sort, which allocates a scratch buffer every call.
        cameras_.clear();
        const auto before = [](float depth, const Camera* camera) { return depth < camera->depth; };
        // Depths 1, 0, 1 registered as A, B, C come out as B, A, C: upper_bound puts C behind its
        // equal A.
        for (Camera* camera : registry.All<Camera>())
            cameras_.insert(std::upper_bound(cameras_.begin(), cameras_.end(), camera->depth, before),
                            camera);
    }
    for (const Camera* camera : cameras_) RenderCamera(world, *camera, scene_width, scene_height);
    if (scaled) {
        ScopedTime time(times_.submit);
        scene_frame_.BlitTo(window_frame, width, height);
        glViewport(0, 0, width, height);
    }

    {
        ScopedTime time(times_.traverse_cull);
        ui_.Build(world, width, height);
    }
    // This timer runs to the end of the function, so eviction counts as submission too.
    ScopedTime time(times_.submit);
    font_texture_.Sync(fonts_);
    ui_.Draw(font_texture_, width, height);
    meshes_.Evict(frame_);
}

bool Renderer::BindSceneFrame(int width, int height, GLint& window_frame) {
    // The replaced framebuffer is asked for rather than taken to be 0, since the platform may draw
    // its window through another one.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window_frame);
    if (scene_frame_.width() != width || scene_frame_.height() != height) {
        if (!scene_frame_.Create(width, height)) {
            // The driver refuses the smaller frame: draw at full size from now on.
            scale_.Fix(1.0f);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window_frame));
            return false;
        }
    }
    scene_frame_.Bind();
    return true;
}

void Renderer::RenderCamera(World& world, const Camera& camera, int width, int height) {
    const RenderRegistry& registry = world.Service<RenderRegistry>();
    const RenderSettings& settings = world.Service<RenderSettings>();
    // A Skybox camera in a world without a sky material falls back to clearing with its background
    // colour.
    const bool sky = camera.clearFlags == Camera::Clear::Skybox && settings.skybox;

    {
        ScopedTime time(times_.traverse_cull);
        view_.view = camera.worldToCameraMatrix();
        // The aspect comes from the scene's rounded size, the one the viewport uses.
        view_.projection = camera.projectionMatrix(static_cast<float>(width) / static_cast<float>(height));
        view_.view_projection = view_.projection * view_.view;
        view_.camera_position = camera.transform()->position();
        // Taken from projection * view, so its planes are in world space; it must be ready before
        // the lights are gathered against it.
        view_.frustum = Frustum(view_.view_projection);
        view_.lights.Gather(registry.All<Light>(), view_.frustum);
        view_.ambient = Rgb(settings.ambientLight);
        view_.fog_color = Rgb(settings.fogColor);
        // A negative density counts as none, and 0 is also how the passes learn that fog is off.
        view_.fog_density = settings.fog ? std::max(settings.fogDensity, 0.0f) : 0.0f;
        view_.time = static_cast<float>(world.time().time);
        view_.frame = frame_;
    }

    {
        ScopedTime time(times_.submit);
        // The colour is kept so that a depth-only camera draws over the earlier cameras' picture;
        // with a sky, the sky pass fills what the meshes leave open.
        if (camera.clearFlags == Camera::Clear::DepthOnly || sky) {
            glClear(GL_DEPTH_BUFFER_BIT);
        } else {
            const Color& c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
    }

    {
        ScopedTime time(times_.traverse_cull);
        meshes_pass_.Collect(registry.All<MeshRenderer>(), view_, meshes_);
        world_text_.Collect(registry.All<TextMesh>(), view_);
    }
    // Rain picks its drops and draws them in one call, so all of it counts as submission.
    ScopedTime time(times_.submit);
    font_texture_.Sync(fonts_);
    meshes_pass_.DrawOpaque(view_);
    if (sky) sky_.Draw(view_, SkyTint(*settings.skybox));
    world_text_.Draw(view_, font_texture_);
    // Comes after the sky and the labels, so that see-through surfaces blend with what already
    // stands behind them.
    meshes_pass_.DrawTransparent(view_);
    rain_.Draw(registry.All<RainEffect>(), view_);
}

}  // namespace platform
