#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class World;

// A background scene load: progress runs to 0.9 while "loading" and the switch happens at the end of
// a frame once allowSceneActivation is set; then progress is 1 and isDone is true.
struct AsyncOperation {
    std::string scene;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// Per-world scene state: which scene is shown and which load is pending.
class SceneState {
public:
    std::string active;
    std::string pending;
    std::shared_ptr<AsyncOperation> async;
};

// Scenes are builders registered by name with the current world; loading one replaces every object
// not kept across loads.
class SceneManager {
public:
    // Builds the scene's objects into the current world (inside a construction scope).
    using Builder = std::function<void(World&)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(std::string_view name);

    // Replaces the scene at the end of the current frame.
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Replaces the scene now (start-up and tests). False, with an error line, for an unknown name.
    static bool LoadSceneNow(World& world, std::string_view name);
    static std::string ActiveSceneName();

    // Frame step: advances a background load and performs a pending switch.
    static void RunPendingLoad(World& world);

private:
    static std::map<std::string, Builder, std::less<>>& Builders();
};

}  // namespace platform
