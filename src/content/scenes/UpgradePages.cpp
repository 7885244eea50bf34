#include "content/scenes/UpgradePages.h"

#include "content/scenes/MenuKit.h"
#include "menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "progress/StaticData.h"

using platform::GameObject;
using platform::Transform;

namespace {

constexpr platform::Vector2 kBottomRight{1.0f, 0.0f};

void Upgrades(Transform* canvas, MenuController& menu, bool shown) {
    GameObject* page = MenuKit::Page("Upgrades", canvas, shown);
    Transform* t = page->transform();
    menu.Upgrades = page;
    MenuKit::Title(t, "YOUR TRAIN");
    platform::Button* go = MenuKit::Button(
        "Go", t, {kBottomRight, {-60.0f, 50.0f}, {300.0f, 84.0f}, {1.0f, 0.0f}}, "START", MenuKit::kPlay, 40);
    MenuKit::OnClick(*go, menu, [](MenuController& m) { m.LoadGame(); });
    // Back to where the choice was made: the missions of the line, or the lines for a free ride.
    MenuKit::OnClick(*MenuKit::Back(t), menu, [](MenuController& m) {
        m.Upgrades->SetActive(false);
        (StaticData::CurrentLevel > 0 ? m.Level : m.Line)->SetActive(true);
    });
}

void Shop(Transform* canvas, MenuController& menu) {
    GameObject* page = MenuKit::Page("SelectTrain", canvas, false);
    Transform* t = page->transform();
    menu.SelectTrain = page;
    MenuKit::Title(t, "TRAINS");
    MenuKit::OnClick(*MenuKit::Back(t), menu, [](MenuController& m) {
        m.SelectTrain->SetActive(false);
        m.StartPanel->SetActive(true);
    });
}

}  // namespace

void UpgradePages::Build(Transform* canvas, MenuController& menu, bool upgrades_shown) {
    Upgrades(canvas, menu, upgrades_shown);
    Shop(canvas, menu);
}
