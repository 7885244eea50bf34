#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "content/scenes/MenuScene.h"
#include "content/scenes/Scenes.h"
#include "menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "support/ProgressFixture.h"

// The "Menu" scene as the game loads it, a fresh process's progress, and a player's finger: widgets
// are found by their object paths and only what is shown and pressable can be pressed. Any error
// line in the log fails the test.
class MenuTest : public ProgressTest {
protected:
    void SetUp() override {
        MenuController::load_upgrade = false;
        RegisterScenes();
    }

    void TearDown() override {
        for (const auto& line : log.lines()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
        MenuController::load_upgrade = false;
    }

    // Loads the menu and runs its first frame; `gold` coins are stored first when given.
    void Load(int gold = -1) {
        if (gold >= 0) platform::Prefs::SetInt("gold", gold);
        ASSERT_TRUE(platform::SceneManager::LoadSceneNow(world, MenuScene::kName));
        Step();
        menu = platform::FindObjectOfType<MenuController>();
        ASSERT_NE(menu, nullptr);
    }

    // An object by its path, shown or not.
    platform::GameObject* Resolve(std::string_view path) const { return ObjectAt(world, path); }

    template <class T>
    T& Get(std::string_view path) const {
        platform::GameObject* object = Resolve(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error("no such component at " + std::string(path));
        return *component;
    }

    bool Shown(std::string_view path) const {
        platform::GameObject* object = Resolve(path);
        return object && object->activeInHierarchy();
    }

    // Presses like a player, then lets a frame pass; false when nothing could be pressed there.
    bool Press(std::string_view path) {
        platform::GameObject* object = Resolve(path);
        auto* button =
            object && object->activeInHierarchy() ? object->GetComponent<platform::Button>() : nullptr;
        const bool pressed = button && button->Click();
        Step();
        return pressed;
    }

    bool Pressable(std::string_view path) const {
        platform::GameObject* object = Resolve(path);
        auto* button = object ? object->GetComponent<platform::Button>() : nullptr;
        return button && object->activeInHierarchy() && button->IsInteractable();
    }

    std::string TextAt(std::string_view path) const { return Get<platform::Text>(path).text; }

    MenuController* menu = nullptr;
};
