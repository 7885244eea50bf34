#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace Tarvel::Utilites {

// The privacy, Facebook-share and VK-share buttons of the settings page. Their links are fixed when
// the component starts, from the bundle identifier of the build.
class QorSocialButtons : public platform::Component {
public:
    std::string title;
    std::string description;
    platform::Ref<platform::Button> facebookButton;
    platform::Ref<platform::Button> vkButton;
    platform::Ref<platform::Button> privacyButton;
    bool active = true;
    std::string bundle;

    void Start() override;

    std::string GetPrivacyURL() const;
    std::string GetFacebookURL() const;
    std::string GetVkURL() const;
    static void SetUpButton(platform::Button& button, const std::string& url);

private:
    std::string StorePage() const;
};

}  // namespace Tarvel::Utilites
