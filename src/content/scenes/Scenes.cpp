#include "content/scenes/Scenes.h"

#include "content/scenes/GameScene.h"
#include "platform/core/SceneManager.h"

void RegisterScenes() {
    // One line per scene: the menu's builder joins here when it is written.
    platform::SceneManager::Register(GameScene::kName, &GameScene::Build);
}
