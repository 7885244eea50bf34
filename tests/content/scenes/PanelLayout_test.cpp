// Every menu page and every panel over a run, at the window sizes players use: each widget inside the
// window, none over another, each button pressed at its centre by a finger (nothing else on top), and
// at phone and tablet sizes (in CSS pixels, which is what the browser's canvas scale comes to) every
// target a finger wide and every text readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "content/scenes/GameSceneNames.h"
#include "content/scenes/MenuSceneNames.h"
#include "content/scenes/Scenes.h"
#include "driving/MainController.h"
#include "menu/MenuController.h"
#include "menu/MenuFixture.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "support/WorldFixture.h"

namespace {

using platform::GameObject;
using platform::Rect;
namespace Menu = MenuSceneNames;
namespace Run = GameSceneNames;

// How a view is reached: the scene, what is pressed on the way, and the object whose widgets are judged.
struct View {
    const char* name;
    const char* scene;
    std::vector<std::string> presses;
    const char* root;
    // A page of the menu: the coin counter is on screen with it and must stay clear of it.
    bool with_coins = false;
    // Time for the game to be ready first (the wheel opens once its rewarded advert is in).
    double settle_seconds = 0.0;
};

struct Window {
    int width;
    int height;
    // Phone and tablet sizes in CSS pixels: targets of 44 and texts of 12 at least.
    bool touch;
};

const View kViews[] = {
    {"start", "Menu", {Menu::kDailyRewardClaim}, Menu::kStart, true},
    {"daily reward", "Menu", {}, Menu::kDailyRewardPanel},
    {"wheel", "Menu", {Menu::kDailyRewardClaim, Menu::kWheel}, Menu::kWheelPanel, false, 6.0},
    {"lines", "Menu", {Menu::kDailyRewardClaim, Menu::kPlay}, Menu::kLine, true},
    {"missions",
     "Menu",
     {Menu::kDailyRewardClaim, Menu::kPlay, "MenuCanvas/Line/Pages/Page0/Line1/Missions"},
     Menu::kLevel,
     true},
    {"train",
     "Menu",
     {Menu::kDailyRewardClaim, Menu::kPlay, "MenuCanvas/Line/Pages/Page0/Line1/Missions",
      "MenuCanvas/Level/Missions/Mission1"},
     Menu::kUpgrades,
     true},
    {"train for sale",
     "Menu",
     {Menu::kDailyRewardClaim, Menu::kPlay, "MenuCanvas/Line/Pages/Page0/Line1/Missions",
      "MenuCanvas/Level/Missions/Mission1", Menu::kTrainNext},
     Menu::kUpgrades,
     true},
    {"shop", "Menu", {Menu::kDailyRewardClaim, Menu::kShop}, Menu::kShopPanel, true},
    {"settings", "Menu", {Menu::kDailyRewardClaim, Menu::kSettings}, Menu::kSettingsPanel, true},
    {"erase confirmation", "Menu", {Menu::kDailyRewardClaim, Menu::kSettings, Menu::kErase}, Menu::kConfirm},
    {"achievements", "Menu", {Menu::kDailyRewardClaim, Menu::kAchievementsButton}, Menu::kAchievements, true},
    {"lesson", "Game", {}, Run::kBriefing},
    {"briefing", "Game", {}, Run::kBriefing},
    {"pause", "Game", {Run::kBriefingClose, Run::kPauseButton}, Run::kPausePanel},
    {"win", "Game", {Run::kBriefingClose}, Run::kWinPanel},
    {"loss", "Game", {Run::kBriefingClose}, Run::kLosePanel},
};

const Window kWindows[] = {
    {1280, 720, true}, {1920, 1080, false}, {800, 600, false}, {1280, 400, false},
    {600, 720, false}, {844, 390, true},    {1024, 768, true},
};

struct LayoutCase {
    View view;
    Window window;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.view.name << " at " << c.window.width << "x" << c.window.height;
}

std::vector<LayoutCase> AllCases() {
    std::vector<LayoutCase> cases;
    for (const View& view : kViews)
        for (const Window& window : kWindows) cases.push_back({view, window});
    return cases;
}

std::string Describe(const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " .. " + std::to_string(r.max().x) + "," +
           std::to_string(r.max().y);
}

constexpr float kSlack = 0.5f;
constexpr float kFingerPx = 44.0f;
constexpr float kReadablePx = 12.0f;

bool Apart(const Rect& a, const Rect& b) {
    return a.max().x <= b.x + kSlack || b.max().x <= a.x + kSlack || a.max().y <= b.y + kSlack ||
           b.max().y <= a.y + kSlack;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.max().x <= outer.max().x + kSlack && inner.max().y <= outer.max().y + kSlack;
}

bool IsAncestor(const GameObject& above, const GameObject& below) {
    for (const GameObject* o = below.ParentObject(); o; o = o->ParentObject())
        if (o == &above) return true;
    return false;
}

class PanelLayout : public MenuTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        const LayoutCase& c = GetParam();
        platform::Screen::SetSize(c.window.width, c.window.height);
        w_ = static_cast<float>(c.window.width);
        h_ = static_cast<float>(c.window.height);
    }
    void TearDown() override {
        platform::Screen::SetSize(1280, 720);
        MenuTest::TearDown();
    }

    // The view open as a player reaches it; nullptr when a step could not be pressed.
    GameObject* Open(const View& view) {
        StaticData::CurrentLine = 1;
        StaticData::CurrentLevel = 1;
        StaticData::first_time = view.name == std::string("lesson");
        platform::Prefs::SetInt("first time", StaticData::first_time ? 1 : 0);
        platform::Prefs::SetInt("gold", 120000);
        StaticData::achivments["on target"].level = 2;
        StaticData::achivments["speed lover"].level = 1;
        if (!platform::SceneManager::LoadSceneNow(world, view.scene)) return nullptr;
        Step();
        StepSeconds(view.settle_seconds);
        for (const std::string& path : view.presses) {
            GameObject* object = world.Find(path);
            auto* button = object ? object->GetComponent<platform::Button>() : nullptr;
            if (!button || !button->Click()) {
                ADD_FAILURE() << "cannot press " << path;
                return nullptr;
            }
            Step();
        }
        if (view.name == std::string("win")) MainController::Instance->Win();
        if (view.name == std::string("loss")) MainController::Instance->Lose();
        Step(3);
        GameObject* root = world.Find(view.root);
        EXPECT_TRUE(root) << view.root << " is not shown";
        return root;
    }

    // The widgets of a view: what its containers hold, whoever built them. A container is stretched
    // over its parent and draws nothing of its own; a card or a button is one widget with all it holds.
    std::vector<GameObject*> Widgets(GameObject& parent) const {
        std::vector<GameObject*> widgets;
        for (platform::Transform* child : parent.transform()->children()) {
            GameObject* object = child->gameObject();
            const auto* rect = object->GetComponent<platform::RectTransform>();
            if (!rect || !object->activeInHierarchy()) continue;
            const bool container = rect->anchorMin != rect->anchorMax &&
                                   !object->GetComponent<platform::Image>() &&
                                   !object->GetComponent<platform::Canvas>();
            if (container) {
                for (GameObject* widget : Widgets(*object)) widgets.push_back(widget);
                continue;
            }
            if (!Drawn(*object).empty()) widgets.push_back(object);
        }
        return widgets;
    }

    // Drawn: enabled, not clear, and on no switched-off canvas (a banner waiting for its picture).
    static bool Visible(const platform::Component& c) {
        for (const GameObject* o = c.gameObject(); o; o = o->ParentObject())
            if (const auto* canvas = o->GetComponent<platform::Canvas>(); canvas && !canvas->enabled())
                return false;
        const auto* graphic = dynamic_cast<const platform::Graphic*>(&c);
        return c.isActiveAndEnabled() && (!graphic || graphic->color.a > 0.0f);
    }

    // The screen area of every visible graphic under the object. A turned graphic is judged by its own
    // box, not the larger one round it: what turns here is round (the reward wheel) or a label along it.
    std::vector<Rect> Drawn(GameObject& widget) const {
        std::vector<Rect> rects;
        for (const platform::Graphic* graphic : widget.GetComponentsInChildren<platform::Graphic>())
            if (Visible(*graphic) && !IsBackdrop(*graphic))
                rects.push_back(Unturned(*graphic->rectTransform()));
        return rects;
    }

    Rect Unturned(const platform::RectTransform& rect) const {
        const platform::Vector2 size = rect.rect().size() * PixelsPerUnit(rect);
        const platform::Vector2 centre = Screen(rect).center();
        return {centre.x - 0.5f * size.x, centre.y - 0.5f * size.y, size.x, size.y};
    }

    // A panel's full-screen dimming layer: it covers all by design.
    bool IsBackdrop(const platform::Graphic& graphic) const {
        const Rect r = Screen(*graphic.rectTransform());
        return r.width >= w_ - kSlack && r.height >= h_ - kSlack;
    }

    Rect Screen(const platform::RectTransform& rect) const { return rect.ScreenRect(w_, h_); }

    // Pixels per canvas unit where the object is drawn, its own scale and its parents' included.
    float PixelsPerUnit(const platform::RectTransform& rect) const {
        const glm::mat3 m = rect.LocalToScreen(w_, h_);
        return std::sqrt(std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0]));
    }

    // The object whose press handler a tap at the point reaches.
    GameObject* PressedAt(platform::Vector2 point) const {
        const std::vector<platform::Graphic*> hits = platform::EventSystem::current().RaycastAll(point);
        if (hits.empty()) return nullptr;
        for (GameObject* o = hits.front()->gameObject(); o; o = o->ParentObject())
            if (o->GetComponent<platform::Button>() || o->GetComponent<platform::Slider>()) return o;
        return nullptr;
    }

    std::vector<platform::Selectable*> Selectables(GameObject& root) const {
        std::vector<platform::Selectable*> found;
        for (platform::Selectable* s : root.GetComponentsInChildren<platform::Selectable>())
            if (Visible(*s)) found.push_back(s);
        return found;
    }

    // A card or a button: a widget that draws a ground of its own under what it holds.
    const platform::Image* Ground(const GameObject& widget) const {
        const auto* image = widget.GetComponent<platform::Image>();
        return image && image->enabled() && image->color.a > 0.0f && !IsBackdrop(*image) ? image : nullptr;
    }

    // Side by side widgets do not overlap, except one that sits wholly on an earlier one's ground (a
    // panel's card); what a card holds stays on it and is laid out the same way. A widget with no
    // ground of its own is one picture (the wheel's rim, disc and hub lie on one another by design).
    void ExpectApart(const std::vector<GameObject*>& widgets) const {
        for (size_t i = 0; i < widgets.size(); ++i) {
            const std::vector<Rect> a = Drawn(*widgets[i]);
            const platform::Image* ground = Ground(*widgets[i]);
            const Rect outline = Screen(*widgets[i]->GetComponent<platform::RectTransform>());
            for (const Rect& r : a) {
                EXPECT_TRUE(!ground || Inside(r, outline))
                    << "something of " << widgets[i]->Path() << " spills out of it: " << Describe(r)
                    << " outside " << Describe(outline);
            }
            for (size_t j = i + 1; j < widgets.size(); ++j) {
                const std::vector<Rect> b = Drawn(*widgets[j]);
                const bool on_ground = ground && std::all_of(b.begin(), b.end(), [&](const Rect& r) {
                                           return Inside(r, outline);
                                       });
                if (on_ground) continue;
                for (const Rect& ra : a)
                    for (const Rect& rb : b)
                        EXPECT_TRUE(Apart(ra, rb)) << widgets[i]->Path() << " overlaps " << widgets[j]->Path()
                                                   << ": " << Describe(ra) << " and " << Describe(rb);
            }
            if (ground && !widgets[i]->GetComponent<platform::Selectable>())
                ExpectApart(Widgets(*widgets[i]));
        }
    }

    float w_ = 0.0f, h_ = 0.0f;
};

TEST_P(PanelLayout, FitsTheWindowAndEveryButtonTakesItsPresses) {
    const LayoutCase& c = GetParam();
    GameObject* root = Open(c.view);
    ASSERT_NE(root, nullptr);
    std::vector<GameObject*> widgets = Widgets(*root);
    if (c.view.with_coins) widgets.push_back(world.Find("MenuCanvas/CoinBar"));
    ASSERT_FALSE(widgets.empty());
    const Rect window{0.0f, 0.0f, w_, h_};
    for (GameObject* widget : widgets)
        for (const Rect& r : Drawn(*widget))
            EXPECT_TRUE(Inside(r, window)) << widget->Path() << " leaves the window: " << Describe(r);
    ExpectApart(widgets);

    const std::vector<platform::Selectable*> selectables = Selectables(*root);
    ASSERT_FALSE(selectables.empty());
    for (size_t i = 0; i < selectables.size(); ++i) {
        GameObject& object = *selectables[i]->gameObject();
        const Rect r = Screen(*object.GetComponent<platform::RectTransform>());
        EXPECT_EQ(PressedAt(r.center()), &object)
            << object.Path() << " is not what a press at its centre reaches";
        if (c.window.touch) {
            EXPECT_TRUE(r.width >= kFingerPx - kSlack && r.height >= kFingerPx - kSlack)
                << object.Path() << " is smaller than a finger: " << r.width << " x " << r.height;
        }
        for (size_t j = i + 1; j < selectables.size(); ++j) {
            GameObject& other = *selectables[j]->gameObject();
            if (IsAncestor(object, other) || IsAncestor(other, object)) continue;
            EXPECT_TRUE(Apart(r, Screen(*other.GetComponent<platform::RectTransform>())))
                << object.Path() << " overlaps " << other.Path();
        }
    }

    if (!c.window.touch) return;
    for (const platform::Text* text : root->GetComponentsInChildren<platform::Text>()) {
        if (!Visible(*text) || text->text.empty()) continue;
        const int size = text->resizeTextForBestFit ? text->resizeTextMinSize : text->fontSize;
        const float px = static_cast<float>(size) * PixelsPerUnit(*text->rectTransform());
        EXPECT_GE(px, kReadablePx - 0.05f) << text->gameObject()->Path() << " \"" << text->text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PanelLayout, ::testing::ValuesIn(AllCases()));

}  // namespace
