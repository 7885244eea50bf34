// Sweeps over both scenes: every scene the game loads is registered, and every button of the menu and
// of a run does something when pressed (changes what is shown, the progress, the settings, the clock,
// or loads a scene). A button only counts where a player could press it: it is shown and pressable,
// in a fresh scene or in a well-off player's one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/scenes/GameSceneNames.h"
#include "content/scenes/MenuSceneNames.h"
#include "content/scenes/Scenes.h"
#include "driving/MainController.h"
#include "menu/MenuController.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "sim/ScriptPlayer.h"
#include "support/ProgressFixture.h"

namespace {

using platform::GameObject;

// The kinds of player a button is tried for.
enum class Player { New, WellOff, Collector };

// Buttons no player ever sees: train 0 comes with the game, so its card never offers it for sale.
const std::vector<std::string> kNeverShown{"MenuCanvas/SelectTrain/Cards/Card0/Buy"};
// Buttons that work only in a state the sweep does not drive to: the doors at a stop, the driver on
// foot where the walking figure stands at a car, a cab door or a platform, the advertisement's close
// once it has run its time, the save notice while it reports a damaged settings file. Their own tests
// and the driver bot's runs press them there.
bool BoundToAState(std::string_view path) {
    return path.starts_with("GameCanvas/OnFoot/") || path == "GameCanvas/DrivingUi/GetOut" ||
           path.ends_with("Controls/Doors") || path.starts_with("QorAdsManager/") ||
           path == "SaveNotice/Band";
}

class SceneSweep : public ProgressTest {
protected:
    void SetUp() override {
        previous_opener_ =
            platform::Application::SetUrlOpener([this](const std::string& url) { opened_ += url; });
        RegisterScenes();
    }
    void TearDown() override {
        platform::Application::SetUrlOpener(previous_opener_);
        for (const auto& line : log.lines()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
        MenuController::load_upgrade = false;
    }

    // A fresh process's progress of that player, the scene loaded and its first frame run.
    void Open(const std::string& scene, Player player) {
        platform::Prefs::SetStore(std::make_unique<platform::MemoryPrefs>());
        StaticData::Reset();
        MenuController::load_upgrade = false;
        if (player != Player::New) {
            platform::Prefs::SetInt("gold", 100000);
            platform::Prefs::SetString("Train1", "2,2,2,True");
            if (player == Player::Collector) platform::Prefs::SetString("Train2", "0,0,0,True");
            // A train not owned yet, so there is one to buy.
            StaticData::SelectedTrain = 2;
            // A free ride: the run's passenger ride and the way out of the cab are offered there.
            StaticData::CurrentLevel = 0;
        } else {
            StaticData::CurrentLevel = 1;
        }
        StaticData::CurrentLine = 1;
        StaticData::SetMissions();
        // A load the last try left pending must not replace this scene.
        world.scenes().pending.clear();
        world.scenes().async.reset();
        ASSERT_TRUE(platform::SceneManager::LoadSceneNow(world, scene));
        Step();
        // The well-off player has turned the line page on, so its arrow back is pressable too.
        // The well-off player's run is under way: its briefing is closed.
        if (player != Player::New && scene == "Game") {
            Resolve(GameSceneNames::kBriefingClose)->GetComponent<platform::Button>()->Click();
            Step(3);
        }
        if (player == Player::WellOff && scene == "Menu") {
            GameObject* lines = Resolve(MenuSceneNames::kLine);
            lines->SetActive(true);
            Resolve(MenuSceneNames::kLineNext)->GetComponent<platform::Button>()->Click();
            lines->SetActive(false);
        }
        opened_.clear();
    }

    std::vector<std::string> ButtonPaths() const {
        std::vector<std::string> paths;
        for (const platform::Button* button : world.FindObjectsOfType<platform::Button>(true))
            paths.push_back(button->gameObject()->Path());
        return paths;
    }

    GameObject* Resolve(const std::string& path) const { return ObjectAt(world, path); }

    // Everything a press can change that a player or the game would notice.
    std::string State() {
        std::ostringstream s;
        for (GameObject* root : world.RootObjects()) Describe(*root, s);
        s << "gold " << StaticData::gold << " line " << StaticData::CurrentLine << " level "
          << StaticData::CurrentLevel << " train " << StaticData::SelectedTrain << " missions "
          << StaticData::missions.size() << '\n';
        for (const auto& entry : platform::Prefs::Entries()) {
            s << entry.key << '=';
            std::visit([&](const auto& value) { s << value; }, entry.value);
            s << '\n';
        }
        const platform::SceneState& scenes = world.scenes();
        s << "scene " << scenes.active << " pending " << scenes.pending << " loading "
          << (scenes.async != nullptr) << " timeScale " << platform::Time::timeScale() << " opened "
          << opened_ << '\n';
        return s.str();
    }

    static void Describe(const GameObject& object, std::ostringstream& s) {
        s << object.Path() << ' ' << object.activeSelf();
        if (const auto* text = object.GetComponent<platform::Text>())
            s << " text " << text->text << text->enabled();
        if (const auto* image = object.GetComponent<platform::Image>())
            s << " image " << image->enabled() << image->fillAmount()
              << (image->sprite ? image->sprite->name : "") << image->color.r << image->color.g
              << image->color.b;
        if (const auto* rect = object.GetComponent<platform::RectTransform>())
            s << " at " << rect->anchoredPosition.x << ',' << rect->anchoredPosition.y;
        if (const auto* button = object.GetComponent<platform::Button>())
            s << " button " << button->interactable;
        if (const auto* slider = object.GetComponent<platform::Slider>()) s << " slider " << slider->value();
        if (const auto* light = object.GetComponent<platform::Light>()) s << " light " << light->enabled();
        if (object.GetComponent<platform::Camera>()) {
            const platform::Vector3 p = object.transform()->position();
            s << " camera " << p.x << ',' << p.y << ',' << p.z;
        }
        const platform::Vector3 scale = object.transform()->localScale();
        if (scale != platform::Vector3(1.0f)) s << " scale " << scale.x;
        s << '\n';
        for (int i = 0; i < object.transform()->childCount(); ++i)
            Describe(*object.transform()->GetChild(i)->gameObject(), s);
    }

    // Whether a press of the button at `path`, shown with its page, changes anything for `player`;
    // nullopt when that player could not press it at all.
    std::optional<bool> PressChanges(const std::string& scene, const std::string& path, Player player) {
        Open(scene, player);
        GameObject* object = Resolve(path);
        if (!object) return std::nullopt;
        const bool shown_by_the_game = ScriptPlayer::Shown(*object);
        for (platform::Transform* t = object->transform(); t; t = t->parent()) {
            t->gameObject()->SetActive(true);
            if (auto* canvas = t->gameObject()->GetComponent<platform::Canvas>()) canvas->SetEnabled(true);
        }
        Step();
        auto* button = Resolve(path) ? Resolve(path)->GetComponent<platform::Button>() : nullptr;
        if (!button || !button->IsInteractable()) return std::nullopt;
        log.Clear();
        const std::string before = State();
        try {
            button->Click();
        } catch (const platform::MissingReference& e) {
            // Shown by force where the game would not show it, the button may meet a state it never
            // meets in play; that player simply cannot press it.
            if (!shown_by_the_game) return std::nullopt;
            ADD_FAILURE() << scene << ": " << path << " breaks: " << e.what();
        }
        Step();
        // An error line is the press's own fault, named here with its button; unless the button was shown
        // by force where the game would not show it.
        for (const auto& line : log.lines())
            if (line.level == platform::LogLevel::Error && shown_by_the_game)
                ADD_FAILURE() << scene << ": " << path << ": " << line.text;
        log.Clear();
        return State() != before;
    }

    void SweepButtons(const std::string& scene) {
        Open(scene, Player::New);
        const std::vector<std::string> paths = ButtonPaths();
        ASSERT_FALSE(paths.empty());
        for (const std::string& path : paths) {
            if (BoundToAState(path)) continue;
            bool pressable = false, alive = false;
            for (Player player : {Player::New, Player::WellOff, Player::Collector}) {
                const std::optional<bool> changed = PressChanges(scene, path, player);
                pressable = pressable || changed.has_value();
                alive = alive || changed.value_or(false);
                if (alive) break;
            }
            const bool hidden_by_design =
                std::find(kNeverShown.begin(), kNeverShown.end(), path) != kNeverShown.end();
            EXPECT_TRUE(pressable || hidden_by_design) << scene << ": " << path << " can never be pressed";
            EXPECT_TRUE(!pressable || alive) << scene << ": " << path << " does nothing";
        }
    }

private:
    platform::Application::UrlOpener previous_opener_;
    std::string opened_;
};

TEST_F(SceneSweep, EveryButtonOfTheMenuDoesSomething) {
    SweepButtons("Menu");
}

TEST_F(SceneSweep, EveryButtonOfARunDoesSomething) {
    SweepButtons("Game");
}

TEST_F(SceneSweep, EverySceneTheGameLoadsIsRegistered) {
    using WayOut = std::function<void()>;
    const std::vector<std::pair<const char*, WayOut>> ways{
        {"run: menu", [] { MainController::Instance->Menu(); }},
        {"run: upgrades", [] { MainController::Instance->Upgrades(); }},
        {"run: restart", [] { MainController::Instance->Restart(); }},
        {"run: next mission", [] { MainController::Instance->NextLevel(); }},
        {"menu: start", [] { platform::FindObjectOfType<MenuController>()->LoadGame(); }},
    };
    for (const auto& [name, leave] : ways) {
        Open(std::string(name).starts_with("menu") ? "Menu" : "Game", Player::New);
        leave();
        // A run leaves at the end of the frame; the menu starts its background load at the end of one.
        if (world.scenes().pending.empty()) Step();
        const platform::SceneState& scenes = world.scenes();
        const std::string target = scenes.async ? scenes.async->scene : scenes.pending;
        EXPECT_NE(target, "") << name << " loads nothing";
        EXPECT_TRUE(platform::SceneManager::IsRegistered(target)) << name << " loads " << target;
    }
}

}  // namespace
