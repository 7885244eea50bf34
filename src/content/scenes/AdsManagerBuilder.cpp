/*
 * Creates the advertising manager on first request and hands back the same one afterwards. One
 * object carries the manager and the house-ads network, with the placeholder canvas and the
 * advertisement screen as its children. The settings from app.json feed both components.
 */
#include "content/scenes/AdsManagerBuilder.h"

#include "content/ads/HouseAdsScreen.h"

#include "content/scenes/UiKit.h"
#include "network/SubwayDataParser.h"
#include "platform/ads/AdsConfig.h"
#include "platform/ads/HouseAds.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/QorAdsManager.h"

namespace {

// Over every other layer: an advertisement covers the whole game.
constexpr int kAdLayer = 100;

// The placeholder that debug builds of the manager show instead of an advertisement.
void BuildPlaceholder(platform::Transform* manager) {
    platform::GameObject* canvas = platform::GameObject::Create("AdCanvas", manager);
    canvas->AddComponent<platform::RectTransform>();
    canvas->AddComponent<platform::Canvas>()->sortingOrder = kAdLayer;
    // The message and button are children of the canvas, not of this panel, so the panel must be
    // made first to lie behind them.
    UiKit::Panel("Panel", canvas->transform(), {640.0f, 360.0f});
    UiKit::Label("FakeMessageText", canvas->transform(), {{0.5f, 0.5f}, {0.0f, 50.0f}, {560.0f, 120.0f}}, "",
                 48, platform::TextAnchor::MiddleCenter, UiKit::kText, true);
    platform::Button* close =
        UiKit::PushButton("CloseButton", canvas->transform(),
                          {{0.5f, 0.5f}, {0.0f, -100.0f}, {220.0f, 76.0f}}, "CLOSE", UiKit::kPanelButton, 30);
    close->focusFirst = close->cancels = true;
}

}  // namespace

QorAdsManager& AdsManagerBuilder::Ensure() {
    // Without this test each scene that asks would build a second manager.
    if (QorAdsManager::Instance) return *QorAdsManager::Instance;

    const platform::AdsConfig config =
        platform::AdsConfig::Load(SubwayDataParser::DefaultAssetsRoot() / "config" / "app.json");
    platform::GameObject* object = platform::GameObject::Create(kObjectName);
    auto* network = object->AddComponent<platform::HouseAds>();
    network->interstitial_pacing_seconds = config.interstitial_pacing_seconds;
    auto* manager = object->AddComponent<QorAdsManager>();
    manager->Configure(config);
    manager->isUsedAdsSdk = true;
    // The manager and the HouseAdsScreen below share this one network, so what the manager
    // requests from it is what the screen draws.
    manager->adsSdk = network;
    BuildPlaceholder(object->transform());
    HouseAdsScreen::Build(object->transform(), *network);
    return *manager;
}
