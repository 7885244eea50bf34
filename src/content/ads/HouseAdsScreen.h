#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class GameObject;
class HouseAds;
class Text;
}  // namespace platform

// Puts the house network's full-screen advertisement on the screen: its card, the seconds it has
// left, and its close button. Closing a rewarded advertisement before its time is up is a skip and
// earns nothing; the button says so.
class HouseAdsScreen : public platform::Component {
public:
    platform::Ref<platform::HouseAds> ads;
    platform::Ref<platform::GameObject> screen;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Text> message;
    platform::Ref<platform::Text> countdown;
    platform::Ref<platform::Button> close;
    platform::Ref<platform::Text> closeCaption;

    // Builds the screen under `parent` (the advertising manager's object, which outlives every scene).
    static HouseAdsScreen& Build(platform::Transform* parent, platform::HouseAds& ads);

    void LateUpdate() override;
};
