/*
 * Marks Map to survive the scene change before loading the next scene, which would otherwise
 * destroy it.
 */
#include "menu/LevelLoader.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

void LevelLoader::Start() {
    if (Map) platform::DontDestroyOnLoad(Map.get());
    platform::SceneManager::LoadScene("Game");
}
