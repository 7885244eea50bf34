#pragma once
// The "Game" scene loaded headless on an empty store (a new player), with lookups of its objects by
// path, for the tests of the scene and its panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/GameSceneNames.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/GameScene.h"
#include "driving/MainController.h"
#include "missions/LessonMark.h"
#include "missions/Tutorial.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/app/Screen.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "progress/StaticData.h"
#include "support/ProgressFixture.h"

class GameSceneTest : public ProgressTest {
public:
    void SetUp() override {
        StaticData::missions.clear();
        StaticData::CurrentLine = 1;
        StaticData::CurrentLevel = 1;
        RegisterScenes();
    }

    void TearDown() override {
        for (const auto& line : log.lines()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    }

    // Loads the scene and runs its first frame: the run is set up and waits on its briefing.
    void Load() {
        ASSERT_TRUE(platform::SceneManager::LoadSceneNow(world, GameScene::kName));
        Step();
        mc = MainController::Instance.get();
        ASSERT_NE(mc, nullptr);
    }

    // The controls the driving lesson marks now, of the layout on screen.
    std::vector<std::string> ShownLessonMarks() const {
        std::vector<std::string> paths;
        platform::GameObject* layer = Resolve(GameSceneNames::kLessonMarks);
        if (!layer->activeSelf()) return paths;
        for (platform::Transform* child : layer->transform()->children()) {
            const auto* mark = child->gameObject()->GetComponent<LessonMark>();
            if (child->gameObject()->activeSelf() && mark && mark->target &&
                mark->target->gameObject()->activeInHierarchy())
                paths.push_back(mark->target->gameObject()->Path());
        }
        return paths;
    }

    // Taps through the briefing (and the driving lesson before it on a first run) until it is gone.
    void CloseBriefing() {
        auto& close = Find<platform::Button>(GameSceneNames::kBriefingClose);
        ASSERT_TRUE(close.Click());
        for (int taps = 0; taps < Tutorial::kLessonSteps && close.gameObject()->activeInHierarchy(); ++taps)
            close.Click();
    }

    // A finger down and up on the middle of the object at `path`, reaching whatever is on top there.
    void TapOn(std::string_view path) {
        const platform::Rect shown = Find<platform::RectTransform>(path).ScreenRect(
            static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height()));
        world.Service<platform::EventSystem>().Tap({shown.x + shown.width / 2, shown.y + shown.height / 2});
        Step();
    }
    // A key or pad button pressed for a frame and let go.
    void Press(platform::KeyCode key) {
        input().SetKey(key, true);
        Step();
        input().SetKey(key, false);
        Step();
    }
    void Press(platform::GamepadButton button) {
        input().SetGamepadButton(button, true);
        Step();
        input().SetGamepadButton(button, false);
        Step();
    }
    platform::InputState& input() { return world.Service<platform::InputState>(); }

    // An object by its path, hidden or not.
    platform::GameObject* Resolve(std::string_view path) const { return ObjectAt(world, path); }

    template <class T>
    T& Find(std::string_view path) const {
        platform::GameObject* object = Resolve(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path << " has no " << platform::TypeName<T>();
        return *platform::Ref<T>(component);
    }

    MainController* mc = nullptr;
};
