/*
 * Keeps a registry of scene builders per world and swaps scenes on request. LoadScene and
 * LoadSceneAsync only record a request in the world's scene state; RunPendingLoad, called at the
 * end of a frame, carries it out through LoadSceneNow, so the code that asked does not have its
 * scene cleared beneath it.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// The registry is the current world's: a run registers the scenes it can load.
struct SceneRegistry {
    explicit SceneRegistry(World&) {}
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
};
}  // namespace

std::map<std::string, SceneManager::Builder, std::less<>>& SceneManager::Builders() {
    return World::CurrentService<SceneRegistry>().builders;
}

void SceneManager::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) { return Builders().count(name) > 0; }

void SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
        return;
    }
    World::Current().scenes().pending = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene = std::string(name);
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
        return op;
    }
    World::Current().scenes().async = op;
    return op;
}

bool SceneManager::LoadSceneNow(World& world, std::string_view name) {
    // Looked up before ClearScene, so an unknown name leaves the running scene in place. The
    // registry is the current world's, so `world` must be the current one.
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
        return false;
    }
    world.ClearScene();
    world.scenes().active = std::string(name);
    World::ConstructionScope scope(world);
    it->second(world);
    return true;
}

std::string SceneManager::ActiveSceneName() { return World::Current().scenes().active; }

void SceneManager::RunPendingLoad(World& world) {
    SceneState& s = world.scenes();
    if (s.async) {
        // Loading takes a few frames, so progress bars have something to show.
        AsyncOperation& op = *s.async;
        // From 0, progress goes 0.3, 0.6, 0.9, so the load can happen on the third call; it then
        // holds at 0.9 until allowSceneActivation is set.
        op.progress = std::min(0.9f, op.progress + 0.3f);
        if (op.progress >= 0.9f && op.allowSceneActivation) {
            // Keeps the operation alive past the reset. Both requests are cleared before the load,
            // so one made by the builder survives for the next call.
            auto done = s.async;
            s.async.reset();
            s.pending.clear();
            LoadSceneNow(world, done->scene);
            done->progress = 1.0f;
            done->isDone = true;
            return;
        }
    }
    if (!s.pending.empty()) {
        std::string name = std::move(s.pending);
        // A moved-from string need not be empty, and a leftover name would load again.
        s.pending.clear();
        LoadSceneNow(world, name);
    }
}

}  // namespace platform
