/*
 * Builds the three links once at start and ties each to its button's click. Start must set bundle
 * before it asks for the links, because each of them depends on it.
 */
#include "services/QorSocialButtons.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "services/ServicesConfig.h"

namespace Tarvel::Utilites {

void QorSocialButtons::Start() {
    bundle = platform::Application::identifier();
    gameObject()->SetActive(active);
    SetUpButton(*privacyButton, GetPrivacyURL());
    SetUpButton(*facebookButton, GetFacebookURL());
    SetUpButton(*vkButton, GetVkURL());
}

std::string QorSocialButtons::GetPrivacyURL() const {
    const auto& pages = ServicesConfig::Current().privacy_pages;
    // The first 10 characters select the page: "com.metrodriver.game" is looked up as
    // "com.metrod". A prefix that is not listed gives an empty link.
    const auto page = pages.find(bundle.substr(0, 10));
    return page != pages.end() ? page->second : std::string();
}

std::string QorSocialButtons::StorePage() const {
    return ServicesConfig::Current().store_page_host + "/store/apps/details?id=" + bundle;
}

std::string QorSocialButtons::GetFacebookURL() const {
    return ServicesConfig::Current().facebook_host + "/sharer.php?u=" + StorePage();
}

std::string QorSocialButtons::GetVkURL() const {
    std::string url = ServicesConfig::Current().vk_host + "/share.php?url=" + StorePage();
    if (!title.empty()) url += "&title=" + title;
    if (!description.empty()) url += "&description=" + description;
    return url;
}

void QorSocialButtons::SetUpButton(platform::Button& button, const std::string& url) {
    // The link is captured by copy, since the reference may name a temporary from Start that is
    // gone long before the click.
    button.onClick += [url] { platform::Application::OpenURL(url); };
}

}  // namespace Tarvel::Utilites
