/*
 * Builds the achievements page, hidden at first, and the start panel's button that leads to it. It
 * makes one card per achievement rule and, separately, a set of empty places for every possible
 * number of cards. Both go to the page's AchievementGroup, which can then match the cards on show
 * to the row of the right length. The menu's StartPanel must exist before Build is called.
 */
#include "content/scenes/AchievementsPage.h"

#include <string>

#include "content/scenes/MenuKit.h"
#include "content/scenes/MenuSceneNames.h"
#include "content/scenes/UiKit.h"
#include "menu/MenuController.h"
#include "missions/AchievementGroup.h"
#include "missions/AchivView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "progress/Achievements.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector2;

namespace {

// Five in a row fit 1100 units; a count of two lines ("Top speed 0 / 80 km/h") fits under the stars.
constexpr Vector2 kCard{212.0f, 270.0f};
// Cards stand 6 units apart: five take 4 × 218 + 212 = 1084 units.
constexpr float kPitch = kCard.x + 6.0f;

// One card: the picture, the name, a star per level, the count towards the next level and the level
// reached.
AchivView* Entry(Transform* parent, const Achievements::Rule& rule) {
    GameObject* card =
        UiKit::Node(std::string("Entry ") + rule.key, parent, {{0.5f, 0.5f}, {0.0f, 0.0f}, kCard});
    Transform* t = card->transform();
    UiKit::Picture(*card, "rounded:20", UiKit::kCard);
    auto* view = card->AddComponent<AchivView>();
    view->picture = UiKit::Picture(*UiKit::Node("Picture", t, {{0.5f, 1.0f}, {0.0f, -48.0f}, {64.0f, 64.0f}}),
                                   "star", UiKit::kAccent);
    view->name_label = UiKit::Label("Name", t, {{0.5f, 0.5f}, {0.0f, 24.0f}, {204.0f, 34.0f}}, rule.name, 21,
                                    platform::TextAnchor::MiddleCenter, UiKit::kText, true);
    view->key = rule.key;
    view->alpha = card->AddComponent<platform::CanvasGroup>();
    // Subtracting 1 centres a row of three stars, at x = -34, 0 and 34. Another number of levels
    // would need another offset.
    for (int level = 0; level < Achievements::kLevels; ++level)
        view->level_stars.push_back(UiKit::Picture(
            *UiKit::Node("Star" + std::to_string(level + 1), t,
                         {{0.5f, 0.5f}, {(static_cast<float>(level) - 1.0f) * 34.0f, -12.0f}, {30.0f, 30.0f}}),
            "star", UiKit::kAccent));
    view->progress_label = UiKit::Label("Progress", t, {{0.5f, 0.0f}, {0.0f, 80.0f}, {204.0f, 48.0f}}, "", 21,
                                        platform::TextAnchor::MiddleCenter, UiKit::kDimText);
    view->level_label = UiKit::Label("Level", t, {{0.5f, 0.0f}, {0.0f, 34.0f}, {200.0f, 34.0f}}, "", 24,
                                     platform::TextAnchor::MiddleCenter, UiKit::kAccent, true);
    return view;
}

}  // namespace

void AchievementsPage::Build(Transform* canvas, MenuController& menu) {
    GameObject* page = MenuKit::Page("Achievements", canvas, false);
    Transform* t = page->transform();
    MenuKit::Title(t, "ACHIEVEMENTS");
    auto* group = page->AddComponent<AchievementGroup>();
    const auto& rules = Achievements::Rules();
    // Slot n: the places of n cards in one row about the middle.
    GameObject* slots = UiKit::Fill("Slots", t);
    // Runs up to and including the rule count, so parents[n] holds exactly n places and parents[0]
    // is an empty slot. With n = 3 the places are at x = -218, 0 and 218. The unsigned n - 1 is
    // evaluated only inside the inner loop, which n = 0 never enters.
    for (size_t n = 0; n <= rules.size(); ++n) {
        GameObject* slot = UiKit::Fill("Slot" + std::to_string(n), slots->transform());
        for (size_t i = 0; i < n; ++i)
            UiKit::Node("Place" + std::to_string(i), slot->transform(),
                        {{0.5f, 0.5f},
                         {(static_cast<float>(i) - 0.5f * static_cast<float>(n - 1)) * kPitch, 10.0f},
                         kCard});
        group->parents.push_back(slot->transform());
    }
    // Each rule gets its card here, earned or not, parented to the page itself and not to a slot.
    for (const Achievements::Rule& rule : rules) group->achievs.push_back(Entry(t, rule));
    group->no_achieves_label =
        UiKit::Label("None", t, {{0.5f, 0.5f}, {0.0f, -170.0f}, {1000.0f, 60.0f}},
                     "No achievement yet. Drive fast, stop on the mark, call at every station.", 28)
            ->gameObject();

    platform::Button* back = MenuKit::Back(t);
    // The handler outlives this call, so it captures its own Refs to both objects by value and not
    // the local variables.
    back->onClick +=
        [page = platform::Ref<GameObject>(page), start = platform::Ref<GameObject>(menu.StartPanel)] {
            page->SetActive(false);
            start->SetActive(true);
        };
    // The button belongs to the start panel, so it disappears with that panel while the page is
    // open.
    platform::Button* open = MenuKit::Button("Achievements", menu.StartPanel->transform(),
                                             {{1.0f, 0.5f}, {-40.0f, -84.0f}, {250.0f, 76.0f}, {1.0f, 0.5f}},
                                             "ACHIEVEMENTS", MenuKit::kQuiet, 22);
    MenuKit::Opens(*open, *menu.StartPanel, *page);
}
