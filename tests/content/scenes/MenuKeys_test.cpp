// The menus and the run's panels by keys alone, as a player with a keyboard or a pad meets them:
// each page is reached by arrows and Enter from a fresh start, its focus starts on the obvious
// button, the arrows reach every button on it, and Esc goes back one page or closes the pop-up.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "content/scenes/GameSceneNames.h"
#include "content/scenes/MenuSceneNames.h"
#include "driving/MainController.h"
#include "menu/MenuFixture.h"
#include "platform/input/InputState.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

namespace {

using platform::GameObject;
using platform::KeyCode;
using Move = platform::EventSystem::Move;
namespace Menu = MenuSceneNames;
namespace Run = GameSceneNames;

struct KeyView {
    const char* name;
    const char* scene;
    // Pressed one after the other by arrows and Enter.
    std::vector<std::string> presses;
    const char* root;
    // Where the focus is when the view opens.
    const char* first;
    // What Esc brings back ("" where Esc has nothing to do).
    const char* back_to;
};

void PrintTo(const KeyView& v, std::ostream* os) {
    *os << v.name;
}

const std::string kLine1Missions = "MenuCanvas/Line/Pages/Page0/Line1/Missions";
const std::string kMission1 = "MenuCanvas/Level/Missions/Mission1";

const KeyView kKeyViews[] = {
    {"daily reward", "Menu", {}, Menu::kDailyRewardPanel, Menu::kDailyRewardClaim, Menu::kStart},
    {"start", "Menu", {Menu::kDailyRewardClaim}, Menu::kStart, Menu::kPlay, ""},
    {"lines",
     "Menu",
     {Menu::kDailyRewardClaim, Menu::kPlay},
     Menu::kLine,
     kLine1Missions.c_str(),
     Menu::kStart},
    {"missions",
     "Menu",
     {Menu::kDailyRewardClaim, Menu::kPlay, kLine1Missions},
     Menu::kLevel,
     kMission1.c_str(),
     Menu::kLine},
    {"train",
     "Menu",
     {Menu::kDailyRewardClaim, Menu::kPlay, kLine1Missions, kMission1},
     Menu::kUpgrades,
     Menu::kGo,
     Menu::kLevel},
    {"shop", "Menu", {Menu::kDailyRewardClaim, Menu::kShop}, Menu::kShopPanel, "", Menu::kStart},
    {"settings", "Menu", {Menu::kDailyRewardClaim, Menu::kSettings}, Menu::kSettingsPanel, "", Menu::kStart},
    {"erase confirmation",
     "Menu",
     {Menu::kDailyRewardClaim, Menu::kSettings, Menu::kErase},
     Menu::kConfirm,
     Menu::kConfirmNo,
     Menu::kSettingsPanel},
    {"achievements",
     "Menu",
     {Menu::kDailyRewardClaim, Menu::kAchievementsButton},
     Menu::kAchievements,
     "",
     Menu::kStart},
    {"briefing", "Game", {}, Run::kBriefing, Run::kBriefingClose, ""},
    {"win", "Game", {Run::kBriefingClose}, Run::kWinPanel, Run::kWinNext, ""},
    {"loss", "Game", {Run::kBriefingClose}, Run::kLosePanel, Run::kLoseRestart, ""},
};

class MenuKeys : public MenuTest, public ::testing::WithParamInterface<KeyView> {
protected:
    platform::InputState& input() { return world.Service<platform::InputState>(); }
    platform::EventSystem& events() { return world.Service<platform::EventSystem>(); }

    void Key(KeyCode key) {
        input().SetKey(key, true);
        Step();
        input().SetKey(key, false);
        Step();
    }

    // The arrow keys that take the focus from where it is to each widget they reach. The focus is
    // put back where it was.
    std::map<GameObject*, std::vector<Move>> ArrowPaths() {
        GameObject* start = events().Focused();
        std::map<GameObject*, std::vector<Move>> paths;
        if (!start) return paths;
        paths[start] = {};
        std::deque<GameObject*> open{start};
        while (!open.empty()) {
            GameObject* from = open.front();
            open.pop_front();
            for (Move move : {Move::Up, Move::Down, Move::Left, Move::Right}) {
                // Left and right work a focused slider instead.
                const bool slider = from->GetComponent<platform::Slider>() != nullptr;
                if (slider && (move == Move::Left || move == Move::Right)) continue;
                events().SetFocus(from);
                events().MoveFocus(move);
                GameObject* to = events().Focused();
                if (!to || paths.count(to)) continue;
                paths[to] = paths[from];
                paths[to].push_back(move);
                open.push_back(to);
            }
        }
        events().SetFocus(start);
        return paths;
    }

    static KeyCode KeyOf(Move move) {
        switch (move) {
            case Move::Up:
                return KeyCode::UpArrow;
            case Move::Down:
                return KeyCode::DownArrow;
            case Move::Left:
                return KeyCode::LeftArrow;
            default:
                return KeyCode::RightArrow;
        }
    }

    // Goes to the widget by arrows, as a player would, and presses Enter.
    void PressByKeys(const std::string& path) {
        GameObject* target = world.Find(path);
        ASSERT_NE(target, nullptr) << path << " is not shown";
        if (!events().focusShown()) Key(KeyCode::UpArrow);  // the first key shows the focus
        const auto paths = ArrowPaths();
        const auto it = paths.find(target);
        ASSERT_NE(it, paths.end()) << "the arrows never reach " << path;
        for (Move move : it->second) Key(KeyOf(move));
        ASSERT_EQ(events().Focused(), target);
        Key(KeyCode::Return);
    }

    // Loads the scene and reaches the view by keys alone.
    void Open(const KeyView& view) {
        platform::Prefs::SetInt("gold", 120000);
        platform::Prefs::SetInt("first time", 0);
        StaticData::CurrentLine = 1;
        StaticData::CurrentLevel = 1;
        ASSERT_TRUE(platform::SceneManager::LoadSceneNow(world, view.scene));
        Step();
        for (const std::string& path : view.presses) PressByKeys(path);
        if (view.name == std::string("win")) MainController::Instance->Win();
        if (view.name == std::string("loss")) MainController::Instance->Lose();
        Step(3);
    }
};

TEST_P(MenuKeys, EveryButtonIsReachedByKeysAlone) {
    const KeyView& view = GetParam();
    Open(view);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Shown(view.root)) << view.root;
    if (*view.first) {
        EXPECT_EQ(events().Focused(), world.Find(view.first)) << "the focus starts on " << view.first;
    }

    const auto paths = ArrowPaths();
    const std::vector<platform::Selectable*> focusable = events().Focusable();
    ASSERT_FALSE(focusable.empty());
    for (platform::Selectable* widget : focusable) {
        EXPECT_TRUE(paths.count(widget->gameObject()))
            << "the arrows never reach " << widget->gameObject()->Path();
        EXPECT_TRUE(widget->gameObject()->Path().starts_with(view.root) ||
                    std::string(view.root) == Menu::kStart)
            << widget->gameObject()->Path() << " can be focused while " << view.root << " is up";
    }
    // Tab goes round them all and back.
    Key(KeyCode::Tab);
    GameObject* first = events().Focused();
    size_t steps = 0;
    do {
        Key(KeyCode::Tab);
        ++steps;
    } while (events().Focused() != first && steps <= focusable.size());
    EXPECT_EQ(steps, focusable.size());

    if (!*view.back_to) return;
    Key(KeyCode::Escape);
    EXPECT_FALSE(Shown(view.root)) << "Esc leaves " << view.root;
    EXPECT_TRUE(Shown(view.back_to)) << "Esc goes back to " << view.back_to;
}

INSTANTIATE_TEST_SUITE_P(Views, MenuKeys, ::testing::ValuesIn(kKeyViews));

// In a run, the arrows are the cab's while no panel is up: they move the power lever, not a focus.
TEST_F(MenuTest, WhileDrivingTheArrowsWorkTheCab) {
    platform::Prefs::SetInt("first time", 0);
    ASSERT_TRUE(platform::SceneManager::LoadSceneNow(world, "Game"));
    Step();
    auto& input = world.Service<platform::InputState>();
    input.SetKey(KeyCode::Return, true);
    Step();
    input.SetKey(KeyCode::Return, false);
    Step(3);
    ASSERT_FALSE(Shown(Run::kBriefing)) << "Enter starts the run";
    EXPECT_EQ(world.Service<platform::EventSystem>().Focused(), nullptr);
    const float before = Get<platform::Slider>(Run::kArcadeThrottle).value();
    input.SetKey(KeyCode::UpArrow, true);
    Step();
    input.SetKey(KeyCode::UpArrow, false);
    Step();
    EXPECT_GT(Get<platform::Slider>(Run::kArcadeThrottle).value(), before);
    input.SetKey(KeyCode::Escape, true);
    Step();
    input.SetKey(KeyCode::Escape, false);
    Step();
    EXPECT_TRUE(Shown(Run::kPausePanel)) << "Esc pauses";
    EXPECT_EQ(world.Service<platform::EventSystem>().Focused(), world.Find(Run::kPauseResume));
    input.SetKey(KeyCode::Escape, true);
    Step();
    input.SetKey(KeyCode::Escape, false);
    Step();
    EXPECT_FALSE(Shown(Run::kPausePanel)) << "Esc again resumes";
}

}  // namespace
