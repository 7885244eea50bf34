// The privacy page and the share links of the settings page.
#include "services/QorSocialButtons.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "services/ServicesConfig.h"
#include "support/UrlRecorder.h"
#include "support/WorldFixture.h"

using platform::Button;
using platform::GameObject;
using Tarvel::Utilites::QorSocialButtons;

namespace {

// The service configuration and the application identifier belong to the whole process, so the
// fixture replaces both for a test and puts the old values back afterwards.
class SocialButtonsTest : public WorldTest {
protected:
    // Both old values are read by member initialisers, which run before this body overwrites them.
    // The page keys are ten characters long, the length the lookup compares.
    SocialButtonsTest() : previous_(ServicesConfig::Current()) {
        ServicesConfig config;
        config.privacy_pages = {{"com.exampl", "https://example.com/privacy"},
                                {"com.exbran", "https://example.com/privacy"}};
        ServicesConfig::SetCurrent(config);
        platform::Application::SetIdentifier("com.example.game");
    }
    ~SocialButtonsTest() override {
        ServicesConfig::SetCurrent(previous_);
        platform::Application::SetIdentifier(identifier_);
    }

    // The fields are filled in right after the component is added and before any frame, so they
    // are in place when the first Step starts it.
    QorSocialButtons* Make(const std::string& bundle, std::string title = {}, std::string description = {}) {
        auto* buttons = GameObject::Create("Social")->AddComponent<QorSocialButtons>();
        buttons->bundle = bundle;
        buttons->title = std::move(title);
        buttons->description = std::move(description);
        return buttons;
    }

private:
    ServicesConfig previous_;
    std::string identifier_ = platform::Application::identifier();
};

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.example.game";

// The store address goes into the query as it is, with its own colon, slashes, question mark and
// equals sign.
TEST_F(SocialButtonsTest, FacebookSharesTheStorePageUnescaped) {
    EXPECT_EQ(Make("com.example.game")->GetFacebookURL(),
              std::string("https://m.facebook.com/sharer.php?u=") + kStorePage);
}

// One combination of texts, where tail is what must follow the store address in the link.
struct VkCase {
    const char* name;
    std::string title, description, tail;
};

// GoogleTest finds this overload by its name and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const VkCase& c, std::ostream* out) {
    *out << c.name;
}

class VkLink : public SocialButtonsTest, public ::testing::WithParamInterface<VkCase> {};

// Each text adds its parameter only when it is given, title before description, and spaces are
// kept: "Metro Driver" ends up as &title=Metro Driver.
TEST_P(VkLink, AddsOnlyTheTextsGiven) {
    const VkCase& c = GetParam();
    EXPECT_EQ(Make("com.example.game", c.title, c.description)->GetVkURL(),
              std::string("https://vk.com/share.php?url=") + kStorePage + c.tail);
}

// The lambda makes the name part of the test's name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, VkLink,
                         ::testing::Values(VkCase{"Neither", "", "", ""},
                                           VkCase{"TitleOnly", "Metro Driver", "", "&title=Metro Driver"},
                                           VkCase{"DescriptionOnly", "", "Drive it", "&description=Drive it"},
                                           VkCase{"Both", "T", "D", "&title=T&description=D"}),
                         [](const auto& info) { return info.param.name; });

// "com.example.game" is cut to "com.exampl" and "com.exbrand.other" to "com.exbran", and both are
// keys. "com.ex" is shorter than ten characters and matches none. The component's bundle decides,
// not the application identifier, which stays the same here.
TEST_F(SocialButtonsTest, PrivacyPageByTheIdentifiersFirstTenCharacters) {
    EXPECT_EQ(Make("com.example.game")->GetPrivacyURL(), "https://example.com/privacy");
    EXPECT_EQ(Make("com.exbrand.other")->GetPrivacyURL(), "https://example.com/privacy")
        << "two prefixes, one page";
    EXPECT_EQ(Make("com.unknown.game")->GetPrivacyURL(), "");
    EXPECT_EQ(Make("com.ex")->GetPrivacyURL(), "");
}

TEST_F(SocialButtonsTest, ButtonsOpenTheLinksFixedAtStart) {
    // Leaving the bundle empty makes the component take the application identifier when it starts.
    QorSocialButtons* buttons = Make("");
    Button* privacy = GameObject::Create("Privacy")->AddComponent<Button>();
    Button* facebook = GameObject::Create("Facebook")->AddComponent<Button>();
    Button* vk = GameObject::Create("Vk")->AddComponent<Button>();
    buttons->privacyButton = privacy;
    buttons->facebookButton = facebook;
    buttons->vkButton = vk;
    // The buttons must be assigned before this step, in which the component starts, builds its
    // links and connects them.
    Step();
    EXPECT_EQ(buttons->bundle, "com.example.game") << "read from the build";
    // Changed after the start, so the new title must not appear in the link that the last button
    // opens.
    buttons->title = "changed later";

    // Collects the opened addresses in click order, and has to exist before the first click.
    UrlRecorder recorder;
    privacy->Click();
    facebook->Click();
    vk->Click();
    EXPECT_EQ(recorder.opened,
              (std::vector<std::string>{"https://example.com/privacy",
                                        std::string("https://m.facebook.com/sharer.php?u=") + kStorePage,
                                        std::string("https://vk.com/share.php?url=") + kStorePage}));
}

// The component starts in the first step and then switches off its own object, so the check needs
// that step.
TEST_F(SocialButtonsTest, HidesItselfWhenNotActive) {
    QorSocialButtons* buttons = Make("");
    buttons->active = false;
    buttons->privacyButton = GameObject::Create("P")->AddComponent<Button>();
    buttons->facebookButton = GameObject::Create("F")->AddComponent<Button>();
    buttons->vkButton = GameObject::Create("V")->AddComponent<Button>();
    Step();
    EXPECT_FALSE(buttons->gameObject()->activeSelf());
}

}  // namespace
