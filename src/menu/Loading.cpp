/*
 * Finds or makes the loading screen and loads a scene behind it. LoadLevel shows the backdrop and
 * starts the Load coroutine. That routine holds the new scene back until it is ready, then lets it
 * switch.
 */
#include "menu/Loading.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/ui/Slider.h"


namespace {

// Where a background load stops until it is allowed to switch.
constexpr float kReadyToSwitch = 0.9f;

}  // namespace

Loading* Loading::Instance() {
    if (!instance) instance = platform::FindObjectOfType<Loading>(true);
    // A screen made here has no backdrop or bar, so both are checked before use.
    if (!instance) instance = platform::GameObject::Create("Loading")->AddComponent<Loading>();
    return instance.get();
}

void Loading::LoadLevel(const std::string& LevelName) {
    Loading* loading = Instance();
    if (loading->Back) loading->Back->SetActive(true);
    loading->StartCoroutine(loading->Load(LevelName));
}

// The name is taken by value because the coroutine can outlive the caller's string.
platform::Routine Loading::Load(std::string LevelName) {
    co_await platform::EndOfFrame();
    auto operation = platform::SceneManager::LoadSceneAsync(LevelName);
    operation->allowSceneActivation = false;
    while (!operation->isDone) {
        // Progress waits at 0.9 while the switch is held back, so dividing by that fills the bar:
        // 0.45 shows as half.
        if (Progress) Progress->SetValue(operation->progress / kReadyToSwitch);
        if (operation->progress >= kReadyToSwitch) operation->allowSceneActivation = true;
        co_await platform::NextFrame();
    }
}
