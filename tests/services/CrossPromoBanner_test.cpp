// The promotion list, the banner's showing rules, and the banner end to end against a server of the
// test's own on 127.0.0.1.
#include "services/CrossPromoBanner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "services/CrossPromoData.h"
#include "support/TestPictures.h"
#include "support/UrlRecorder.h"
#include "support/WebFixture.h"

using platform::GameObject;

namespace {

using Games = std::vector<CrossPromoBanner::CrossGame>;

// The banner as the menu builds it: an image under a canvas that starts disabled.
class BannerTest : public WebTest {
protected:
    // The identifier plays two parts in these tests: its second segment gives the "example" in the
    // list's address, and the whole of it marks the game's own entry in a list. isCrossShowed is
    // static and outlives a test, so a value left set would keep the next banner from showing on
    // start.
    BannerTest() {
        platform::Application::SetIdentifier("com.example.game");
        CrossPromoData::isCrossShowed = false;
    }
    // Both values are process-wide, so they are put back for whatever test runs next in the same
    // program.
    ~BannerTest() override {
        platform::Application::SetIdentifier(identifier_);
        CrossPromoData::isCrossShowed = false;
    }

    // Builds one banner in the fixture's world without running a frame, so the fields set after
    // AddComponent are in place before the banner's first step. Each call overwrites canvas and
    // image; after a second Make they belong to the newer banner.
    CrossPromoBanner* Make(bool show_on_start = true, bool once = true) {
        platform::World::ConstructionScope scope(world);
        GameObject* root = GameObject::Create("Banner");
        root->AddComponent<platform::RectTransform>();
        canvas = root->AddComponent<platform::Canvas>();
        // Starting disabled means that a canvas found enabled later was switched on by the banner.
        canvas->SetEnabled(false);
        image = root->AddComponent<platform::Image>();
        auto* banner = root->AddComponent<CrossPromoBanner>();
        banner->uiBannerImg = image;
        banner->showOnStart = show_on_start;
        banner->onceShow = once;
        // The banner fills {0} with the company name and {1} with the platform: with the
        // identifier above, the request is /promo/example/android.txt.
        banner->bannerServerURL = server.Url("/promo/{0}/{1}.txt");
        return banner;
    }

    platform::Canvas* canvas = nullptr;
    platform::Image* image = nullptr;

private:
    // Member initialisers run before the constructor's body, so this holds the identifier from
    // before SetIdentifier replaced it.
    std::string identifier_ = platform::Application::identifier();
};

// The name becomes part of the generated test's name, so it has to be unique and made of letters,
// digits or underscores.
struct ListCase {
    const char* name;
    std::string text;
    Games expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct. It must stay in the same namespace as ListCase.
void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class ListParsing : public BannerTest, public ::testing::WithParamInterface<ListCase> {};

// Init is called directly and no frame is run, so the parsing is checked without a download.
TEST_P(ListParsing, Entries) {
    CrossPromoBanner* banner = Make(false);
    banner->Init(GetParam().text);
    EXPECT_EQ(banner->tempBase, GetParam().expected);
}

// A line splits at either ";" or "," into picture, bundle and an optional third field, which is
// empty when absent. In the second case "i2,com.b.y;77;extra" gives {"i2", "com.b.y", "77"} and
// the fourth part is dropped.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListParsing,
    ::testing::Values(
        ListCase{"CrLfMixedSeparatorsAndAnEmptyLine",
                 "http://a/1.png;com.a.one\r\n\r\nhttp://a/2.png,com.a.two,123\r\n",
                 {{"http://a/1.png", "com.a.one", ""}, {"http://a/2.png", "com.a.two", "123"}}},
        ListCase{"BareCrAndLfAndBothSeparatorsInOneLine",
                 "i1;com.b.x\ri2,com.b.y;77;extra\ni3;com.b.z",
                 {{"i1", "com.b.x", ""}, {"i2", "com.b.y", "77"}, {"i3", "com.b.z", ""}}},
        ListCase{"LinesWithoutABundleAreSkipped", "only-a-picture\r\ni;com.c.ok", {{"i", "com.c.ok", ""}}},
        // The bundle ends up in a link for the system opener.
        ListCase{"BundlesThatAreNotPackageNamesAreSkipped",
                 "i;com.d.ok\ni;com.d.bad&x=1\ni;../../etc\ni;com d\ni;\ni;com..d",
                 {{"i", "com.d.ok", ""}}},
        ListCase{"EmptyText", "", {}}),
    [](const auto& info) { return info.param.name; });

// Of the two own entries only the first goes; the second stays, and the order of what is left does
// not change: i1, i2, i1 becomes i2, i1.
TEST_F(BannerTest, RemovesItsOwnEntryOnceAndKeepsADuplicate) {
    CrossPromoBanner* banner = Make(false);
    banner->Init("i1;com.example.game\ni2;com.other.game\ni1;com.example.game");
    EXPECT_EQ(banner->tempBase, (Games{{"i2", "com.other.game", ""}, {"i1", "com.example.game", ""}}));
}

// The bundle is compared with the identifier case by case, so "com.Example.game" counts as another
// game.
TEST_F(BannerTest, ItsOwnEntryWrittenWithCapitalsIsNotRecognised) {
    CrossPromoBanner* banner = Make(false);
    banner->Init("i1;com.Example.game");
    EXPECT_EQ(banner->tempBase.size(), 1u);
}

TEST_F(BannerTest, KeepsEverythingWithoutRemoveThisApp) {
    CrossPromoBanner* banner = Make(false);
    banner->removeThisApp = false;
    banner->Init("i1;com.example.game");
    EXPECT_EQ(banner->tempBase.size(), 1u);
}

// "com.example.game" gives "example"; an identifier without a dot has no second part and gives an
// empty name, not an error.
TEST_F(BannerTest, CompanyNameIsTheIdentifiersSecondPart) {
    EXPECT_EQ(CrossPromoBanner::GetCompanyName(), "example");
    platform::Application::SetIdentifier("single");
    EXPECT_EQ(CrossPromoBanner::GetCompanyName(), "");
}

// Both banners exist before the first frame, so they compete for isCrossShowed within it. The
// empty list keeps the winner from asking for a picture, which leaves the list as the one request
// expected.
TEST_F(BannerTest, OnlyTheFirstOnceShowBannerShowsOnStart) {
    server.Serve("/promo/example/android.txt", "");
    CrossPromoBanner* first = Make();
    CrossPromoBanner* second = Make();
    Step();
    EXPECT_TRUE(CrossPromoData::isCrossShowed);
    EXPECT_GE(first->delay, 0.0f);
    EXPECT_EQ(second->delay, -1.0f) << "a later Show() waits the default time";
    ASSERT_TRUE(StepUntil([&] { return server.requests().size() == 1; }));
    // The wait above ends as soon as one request is in; these extra frames give a second banner's
    // request time to turn up.
    Step(30);
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/promo/example/android.txt"});
}

TEST_F(BannerTest, ShowsAPictureOfAnotherGameAndOpensItsStorePage) {
    // The game's own entry comes first and its picture is not served. It has to be dropped before
    // the choice, which leaves /other.png as the one candidate and makes the result certain.
    server.Serve("/promo/example/android.txt", server.Url("/self.png") + ";com.example.game\r\n" +
                                                   server.Url("/other.png") + ";com.example.other\r\n");
    server.Serve("/other.png", MakePng(64, 16, 250, 120, 0), "image/png");
    CrossPromoBanner* banner = Make();
    // The download takes an unknown number of frames. Once the canvas is enabled, the sprite and
    // the link must already be set, since they are read without another step.
    ASSERT_TRUE(StepUntil([&] { return canvas->enabled(); }));
    ASSERT_TRUE(image->sprite && image->sprite->texture);
    EXPECT_EQ(image->sprite->texture->width(), 64);
    // 250 is the first colour value given to MakePng, so the first byte shows that the served
    // picture was decoded, not just one of the same size.
    EXPECT_EQ(image->sprite->texture->pixels()[0], 250);
    EXPECT_EQ(banner->bannerAppURL, "market://details?id=com.example.other");

    // The recorder has to exist before the press so that it catches the link the press opens.
    UrlRecorder recorder;
    banner->BtnBanner();
    EXPECT_EQ(recorder.opened, std::vector<std::string>{"market://details?id=com.example.other"});
    EXPECT_TRUE(log.Contains("OPEN market://details?id=com.example.other"));
    EXPECT_FALSE(canvas->enabled());
}

// Each way the picture can fail: the banner never shows, so nothing black is there to press.
TEST_F(BannerTest, ABannerWhosePictureFailsStaysHidden) {
    // Each picture breaks one rule by a small step: ten bytes over the size limit here, and one
    // pixel over 2048 in the next line.
    server.Serve("/oversized.png", std::string(platform::Web::kImageLimits.max_bytes + 10, 'x'), "image/png");
    server.Serve("/wide.png", MakePng(2049, 1, 250, 120, 0), "image/png");
    server.Serve("/text.png", "<html>not found</html>", "image/png");
    server.Hang("/stalled.png");
    const struct {
        const char* name;
        const char* picture;
        const char* reason;
        // How long to wait for the failure. The stalled server fails by the download's own
        // timeout, so its case waits that long plus five seconds.
        double seconds;
    } cases[] = {
        {"missing (404)", "/missing.png", "could not be downloaded", 5.0},
        {"over its size limit", "/oversized.png", "could not be downloaded", 5.0},
        {"over 2048 px a side", "/wide.png", "cannot be shown", 5.0},
        {"not a picture", "/text.png", "cannot be shown", 5.0},
        {"a server that never answers", "/stalled.png", "could not be downloaded",
         platform::Web::kImageLimits.timeout_seconds + 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round's banner has set this flag, and the new one would not show on start
        // with it set.
        CrossPromoData::isCrossShowed = false;
        server.Serve("/promo/example/android.txt", server.Url(c.picture) + ";com.example.other");
        // The wait below looks for a message that every round logs; an old one would end it at
        // once.
        log.Clear();
        CrossPromoBanner* banner = Make();
        ASSERT_TRUE(StepUntil([&] { return log.Contains("CrossPromoBanner: no banner"); }, c.seconds));
        // The quote after the address ties the reason to this picture. The reason tells the two
        // stages apart: a failed download, or data that arrived but could not be turned into a
        // picture.
        EXPECT_TRUE(log.Contains(server.Url(c.picture) + "\" " + c.reason)) << log.lines().back().text;
        // The failure is logged by now; ten more frames would reveal a banner that shows late all
        // the same.
        Step(10);
        EXPECT_FALSE(canvas->enabled());
        EXPECT_FALSE(image->sprite);
        EXPECT_TRUE(banner->bannerAppURL.empty());
        // Removes this round's banner so that it cannot act during the next case. The canvas and
        // image pointers are stale from here until the next Make.
        world.DestroyImmediate(banner->gameObject());
    }
}

// With serve_list false nothing is served at the list's address, and list is ignored.
struct HiddenCase {
    const char* name;
    bool serve_list;
    std::string list;
};

void PrintTo(const HiddenCase& c, std::ostream* out) {
    *out << c.name;
}

class BannerStaysHidden : public BannerTest, public ::testing::WithParamInterface<HiddenCase> {};

// Waiting for the list request first proves that the banner did start; a hidden canvas alone would
// also fit a banner that never ran. The 60 frames then leave room for a picture request, which
// would make the count 2.
TEST_P(BannerStaysHidden, WhenTheListGivesNothingToShow) {
    if (GetParam().serve_list) server.Serve("/promo/example/android.txt", GetParam().list);
    Make();
    ASSERT_TRUE(StepUntil([&] { return !server.requests().empty(); }));
    Step(60);
    EXPECT_FALSE(canvas->enabled());
    EXPECT_EQ(server.requests().size(), 1u) << "no picture was asked for";
}

// The oversized text ends in ";com.a.b", a bundle the parser accepts, so it is the size limit that
// leaves nothing to show. The last case is emptied by the removal of the game's own entry.
INSTANTIATE_TEST_SUITE_P(
    Lists, BannerStaysHidden,
    ::testing::Values(HiddenCase{"ListMissing", false, ""},
                      HiddenCase{"ListOverItsLimit", true,
                                 std::string(platform::Web::kTextLimits.max_bytes + 10, 'x') + ";com.a.b"},
                      HiddenCase{"OnlyThisGameListed", true, "http://127.0.0.1/x.png;com.example.game"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
