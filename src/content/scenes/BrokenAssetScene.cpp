/*
 * Registers a scene that holds just a camera and three lines of text, then switches the world to
 * it at once. It loads none of the game's scene content, so the damaged file is not needed to show
 * the message.
 */
#include "content/scenes/BrokenAssetScene.h"

#include "content/scenes/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

void Build(const std::string& damage) {
    // The scene brings its own camera, as it replaces the one that failed.
    auto* camera = platform::GameObject::Create("Camera")->AddComponent<platform::Camera>();
    camera->clearFlags = platform::Camera::Clear::SolidColor;
    camera->backgroundColor = platform::Color(0.06f, 0.07f, 0.1f);
    platform::GameObject* canvas = platform::GameObject::Create("BrokenAssetCanvas");
    canvas->AddComponent<platform::RectTransform>();
    canvas->AddComponent<platform::Canvas>();
    platform::Transform* t = canvas->transform();
    UiKit::Label("Title", t, UiKit::Centred(0.0f, 150.0f, {1100.0f, 60.0f}), "A game file is damaged", 40,
                 platform::TextAnchor::MiddleCenter, UiKit::kAccent, true);
    UiKit::Label("Damage", t, UiKit::Centred(0.0f, 10.0f, {1000.0f, 200.0f}), damage, 22,
                 platform::TextAnchor::MiddleCenter, UiKit::kText);
    UiKit::Label("Hint", t, UiKit::Centred(0.0f, -150.0f, {1100.0f, 40.0f}),
                 "The game cannot go on without it. Restore the assets folder, then start again.", 22,
                 platform::TextAnchor::MiddleCenter, UiKit::kDimText);
}

}  // namespace

void BrokenAssetScene::Load(platform::World& world, const std::string& damage) {
    // The lambda keeps its own copy of the text, because the caller's string may be gone when the
    // scene is built. Registration has to come before the load, which finds the scene by name.
    platform::SceneManager::Register(kName, [damage](platform::World&) { Build(damage); });
    platform::SceneManager::LoadSceneNow(world, kName);
}
