/*
 * Builds the menu's outward links and wires each press to the component that carries it out. The
 * banner is a strip with its own canvas, switched off at first, whose picture doubles as the
 * button. The settings links are one row of buttons: three are handed to the social component and
 * the fourth opens the menu's URL.
 */
#include "content/scenes/MenuLinks.h"

#include "content/scenes/MenuKit.h"
#include "content/scenes/UiKit.h"
#include "menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "services/CrossPromoBanner.h"
#include "services/OpenUrl.h"
#include "services/QorSocialButtons.h"
#include "services/ServicesConfig.h"

using platform::GameObject;
using platform::Transform;

namespace {

// Banner pictures are 6.4 : 1, the usual strip of a phone store.
constexpr platform::Vector2 kBannerSize{576.0f, 90.0f};

}  // namespace

void MenuLinks::Banner(Transform* footer) {
    GameObject* strip = UiKit::Node("CrossPromo", footer, {{0.5f, 0.5f}, {0.0f, 0.0f}, kBannerSize});
    // Its own canvas: the banner shows by switching it on once the picture is in.
    strip->AddComponent<platform::Canvas>()->SetEnabled(false);
    UiKit::Picture(*strip, "glow:14", platform::Color(0.0f, 0.0f, 0.0f, 0.6f));
    GameObject* picture = UiKit::Fill("Picture", strip->transform());
    platform::Image* image = UiKit::Picture(*picture, "rect", platform::Color(1.0f, 1.0f, 1.0f, 1.0f), true);
    auto* button = picture->AddComponent<platform::Button>();
    UiKit::Label("Caption", strip->transform(), {{1.0f, 1.0f}, {0.0f, 14.0f}, {300.0f, 24.0f}, {1.0f, 0.5f}},
                 "MORE FROM US", 21, platform::TextAnchor::MiddleRight, UiKit::kDimText, true);

    auto* banner = strip->AddComponent<CrossPromoBanner>();
    // The component gets the same image the button sits on, so the picture it fills in is the one
    // that is pressed.
    banner->uiBannerImg = image;
    banner->bannerServerURL = ServicesConfig::Current().promo_list_url;
    MenuKit::OnClick(*button, *banner, [](CrossPromoBanner& b) { b.BtnBanner(); });
}

void MenuLinks::Settings(Transform* extras, const MenuController& menu) {
    // One row of thumb-high buttons across the room below the shortcuts.
    const auto at = [](float left, float width) {
        // Positions count from the row's left edge. The four buttons cover 0 to 130, 137 to 277,
        // 284 to 374 and 381 to 560, with gaps of 7, so a wider one pushes the rest along.
        return MenuKit::Box{{0.0f, 0.5f}, {left, 0.0f}, {width, 76.0f}, {0.0f, 0.5f}};
    };
    GameObject* links = UiKit::Fill("Links", extras);
    auto* social = links->AddComponent<Tarvel::Utilites::QorSocialButtons>();
    social->title = "Metro Driver";
    social->description = "Drive the line. Stop on the mark.";
    social->privacyButton =
        MenuKit::Button("Privacy", links->transform(), at(0.0f, 130.0f), "PRIVACY", MenuKit::kQuiet, 21);
    social->facebookButton = MenuKit::Button("Facebook", links->transform(), at(137.0f, 140.0f), "FACEBOOK",
                                             UiKit::kPanelButton, 21);
    social->vkButton =
        MenuKit::Button("Vk", links->transform(), at(284.0f, 90.0f), "VK", UiKit::kPanelButton, 21);

    auto* more = links->AddComponent<OpenUrl>();
    // The URL is read here, during the build, so it has to be set in the menu before this call.
    more->link = menu.URL;
    platform::Button* open = MenuKit::Button("MoreGames", links->transform(), at(381.0f, 179.0f),
                                             "MORE GAMES", MenuKit::kQuiet, 21);
    MenuKit::OnClick(*open, *more, [](OpenUrl& o) { o.OpenLink(); });
}
