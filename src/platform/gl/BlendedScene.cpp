/*
 * Draws one frame through the world's PoseHistory, which is handed the blend factor and the render
 * call as a callback, or renders directly when the world has none.
 */
#include "platform/gl/BlendedScene.h"

#include "platform/core/World.h"
#include "platform/gl/Renderer.h"
#include "platform/render/PoseHistory.h"

namespace platform {

void BlendedScene::Draw(Renderer& renderer, World& world, int width, int height) {
    PoseHistory* history = world.FindService<PoseHistory>();
    if (!history) {
        renderer.Render(world, width, height);
        return;
    }
    history->DrawBlended(PoseHistory::Alpha(world), [&] { renderer.Render(world, width, height); });
}

}  // namespace platform
