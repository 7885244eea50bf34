#include "content/scenes/MenuScene.h"

#include "content/rewards/DailyRewardPanel.h"
#include "content/rewards/RewardWheelPanel.h"
#include "content/scenes/AchievementsPage.h"
#include "content/scenes/AdsManagerBuilder.h"
#include "content/scenes/BackdropDrift.h"
#include "content/scenes/ButtonLook.h"
#include "content/scenes/FocusRing.h"
#include "content/scenes/LineAssets.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/MenuKit.h"
#include "content/scenes/MenuLinks.h"
#include "content/scenes/MenuPages.h"
#include "content/scenes/MenuSceneNames.h"
#include "content/scenes/SaveNotice.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/UpgradePages.h"
#include "content/sounds/SoundLibrary.h"
#include "menu/MenuController.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "services/Qor/Plugins/RewardSpin/SpinWheelSetup.h"

using platform::GameObject;
using platform::Transform;
namespace Names = MenuSceneNames;
using Qor::Plugins::RewardSpin::SpinWheelSetup;

namespace {

// Over the pages: the daily reward and the wheel cover the start panel.
constexpr int kRewardsLayer = 10;
constexpr platform::Vector2 kPageRoom{1100.0f, 640.0f};

MenuController& Controller() {
    auto* menu = GameObject::Create(Names::kController)->AddComponent<MenuController>();
    menu->URL = "https://play.google.com/store/apps/dev?id=" + platform::Application::identifier();
    return *menu;
}

Transform* At(Transform* canvas, const char* path) {
    return UiKit::BelowCanvas(*canvas, path);
}

platform::Button* ButtonAt(Transform* canvas, const char* path) {
    return At(canvas, path)->gameObject()->GetComponent<platform::Button>();
}

// The start panel's ways into the other pages.
void StartChoices(Transform* canvas, MenuController& menu) {
    MenuKit::Opens(*ButtonAt(canvas, Names::kPlay), *menu.StartPanel, *menu.Line);
    MenuKit::Opens(*ButtonAt(canvas, Names::kFreeRide), *menu.StartPanel, *menu.Line);
    MenuKit::Opens(*ButtonAt(canvas, Names::kShop), *menu.StartPanel, *menu.SelectTrain);
}

// The layer of the panels over the start panel.
Transform* RewardsLayer(Transform* canvas) {
    GameObject* rewards = UiKit::Fill("Rewards", canvas);
    rewards->AddComponent<platform::Canvas>()->sortingOrder = kRewardsLayer;
    return rewards->transform();
}

// The daily reward opens over the start panel by itself when due; the reward wheel opens from the
// start panel's wheel button, which is not shown at all when the wheel cannot be built.
void Rewards(Transform* canvas, Transform* rewards) {
    platform::Button* open = ButtonAt(canvas, Names::kWheel);
    const bool wheel = RewardWheelPanel::Build(rewards, SpinWheelSetup::Load(SpinWheelSetup::DefaultFile()),
                                               {open}) != nullptr;
    open->gameObject()->SetActive(wheel);
    DailyRewardPanel::Build(rewards);
}

// Every button gets its pressed and locked looks and the one click sound.
void Looks(GameObject& canvas) {
    auto* click = canvas.AddComponent<platform::AudioSource>();
    click->clip = SoundLibrary::Get(SoundLibrary::Sound::Click);
    click->playOnAwake = false;
    for (platform::Button* button : canvas.GetComponentsInChildren<platform::Button>(true))
        if (!button->GetComponent<ButtonLook>()) ButtonLook::Attach(*button, click);
}

}  // namespace

void MenuScene::Build(platform::World& world) {
    // The line pages list the stored lines; the backdrop is made of the first set's segments.
    LineAssets::RequireWhole({"1"});
    world.Service<platform::EventSystem>();
    AdsManagerBuilder::Ensure();
    // Read before the controller wakes and clears it.
    const bool upgrades_first = MenuController::load_upgrade;

    BackdropDrift& drift = MenuBackdrop::Build();
    MenuController& menu = Controller();
    GameObject* canvas = GameObject::Create(Names::kCanvas);
    canvas->AddComponent<platform::RectTransform>();
    // The pages are laid out to fit this much room: a short or narrow window shows them smaller rather
    // than cut.
    canvas->AddComponent<platform::Canvas>()->minimumSize = kPageRoom;
    Transform* t = canvas->transform();

    MenuPages::Start(t, menu, !upgrades_first);
    MenuPages::Lines(t, menu);
    MenuPages::Missions(t, menu);
    MenuPages::CoinBar(t, menu);
    UpgradePages::Build(t, menu, drift, upgrades_first);
    MenuPages::Settings(t, menu);
    AchievementsPage::Build(t, menu);
    MenuLinks::Banner(At(t, Names::kStartFooter));
    MenuLinks::Settings(At(t, Names::kSettingsExtras), menu);
    StartChoices(t, menu);
    MenuPages::Loading(t, menu);
    SaveNotice::Build(*canvas->GetComponent<platform::Canvas>());
    Rewards(t, RewardsLayer(t));
    FocusRing::Build();
    Looks(*canvas);
}
