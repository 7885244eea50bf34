/*
 * Pairs each scene's own kName with its Build function, so a load by name finds the builder.
 */
#include "content/scenes/Scenes.h"

#include "content/scenes/GameScene.h"
#include "content/scenes/MenuScene.h"
#include "platform/core/SceneManager.h"

void RegisterScenes() {
    platform::SceneManager::Register(MenuScene::kName, &MenuScene::Build);
    platform::SceneManager::Register(GameScene::kName, &GameScene::Build);
}
