// When the rate-us prompt shows, and what each of its buttons leaves behind.
#include "platform/app/RateUsDialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Application.h"
#include "platform/prefs/Prefs.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// The game's store page for the identifier the fixture sets.
constexpr const char* kPlayPage = "https://play.google.com/store/apps/details?id=com.example.metro";

// Fresh settings, a known bundle identifier, and links caught instead of opened.
class RateUsDialogTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so `opened` exists before the lambda that fills it
    // is installed, and the old identifier is read before the body replaces it.
    RateUsDialogTest()
        : previous_opener_(
              Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); })),
          previous_identifier_(Application::identifier()) {
        Application::SetIdentifier("com.example.metro");
    }
    ~RateUsDialogTest() override {
        // The dialog's state is static and outlives the fixture, so a prompt a test left open is
        // closed here. Later is the choice that does this without storing an answer or opening a
        // link.
        RateUsDialog::Choose(RateUsDialog::Choice::Later);
        Application::SetIdentifier(previous_identifier_);
        Application::SetUrlOpener(std::move(previous_opener_));
    }

    static bool Visible() { return RateUsDialog::state().visible; }

    LogCapture log;
    World world;
    std::vector<std::string> opened;

private:
    Application::UrlOpener previous_opener_;
    std::string previous_identifier_;
};

struct StoredCase {
    // Also becomes the test's name suffix, so it must be unique within the suite and hold only
    // characters that GoogleTest accepts in names.
    std::string name;
    // Empty means the setting is never written, which is a different start from a stored 0, though
    // both must show the prompt.
    std::optional<int> rated;
    bool shown;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as the struct. Failures then print the case name instead of raw bytes.
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

class RateUsShowTest : public RateUsDialogTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(RateUsShowTest, ShowsUntilTheSettingSaysDone) {
    if (GetParam().rated) RateUsDialog::kRated.Set(*GetParam().rated);
    RateUsDialog::Show();
    EXPECT_EQ(Visible(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Settings, RateUsShowTest,
                         ::testing::Values(StoredCase{"NeverAsked", std::nullopt, true},
                                           StoredCase{"Zero", 0, true}, StoredCase{"Rated", 1, false},
                                           StoredCase{"AnyOtherNonZero", -3, false}),
                         [](const ::testing::TestParamInfo<StoredCase>& info) { return info.param.name; });

struct ChoiceCase {
    std::string name;
    RateUsDialog::Choice choice;
    bool done;  // "RateUs" is 1 afterwards, so the prompt never comes back
    std::vector<std::string> opened;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class RateUsChoiceTest : public RateUsDialogTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Checks the effects of one press, then calls Show again to see whether the answer was remembered.
TEST_P(RateUsChoiceTest, ClosesAndRemembersTheAnswer) {
    const ChoiceCase& c = GetParam();
    RateUsDialog::Show();
    RateUsDialog::Choose(c.choice);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(opened, c.opened);
    // After Later nothing has been stored, so the 0 expected here is the setting's default.
    EXPECT_EQ(RateUsDialog::kRated.Get(), c.done ? 1 : 0);
    RateUsDialog::Show();
    // Never leaves 1 behind and the second Show stays hidden; Later leaves 0 and the prompt opens
    // again.
    EXPECT_EQ(Visible(), !c.done);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RateUsChoiceTest,
                         ::testing::Values(ChoiceCase{"Rate", RateUsDialog::Choice::Rate, true, {kPlayPage}},
                                           ChoiceCase{"Never", RateUsDialog::Choice::Never, true, {}},
                                           ChoiceCase{"Later", RateUsDialog::Choice::Later, false, {}}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

struct LinkCase {
    std::string name;
    std::string stored;
    std::string opened;
    // Error lines expected in the log: one when the stored link is refused and the store page is
    // opened in its place, none when the stored link is accepted.
    int errors;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class RateUsLinkTest : public RateUsDialogTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(RateUsLinkTest, RateOpensTheStoredStoreLink) {
    const LinkCase& c = GetParam();
    RateUsDialog::kStoreLink.Set(c.stored);
    RateUsDialog::Show();
    RateUsDialog::Choose(RateUsDialog::Choice::Rate);
    // Comparing the whole list also proves that just one link went out: the refused one must not
    // appear before its replacement.
    EXPECT_EQ(opened, std::vector<std::string>{c.opened});
    EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Links, RateUsLinkTest,
    ::testing::Values(LinkCase{"StoreApp", "market://details?id=com.example.metro",
                               "market://details?id=com.example.metro", 0},
                      LinkCase{"WebPage", "https://example.com/rate", "https://example.com/rate", 0},
                      // A broken setting is reported and the player still reaches the store.
                      LinkCase{"Refused", "file:///etc/passwd", kPlayPage, 1}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

TEST_F(RateUsDialogTest, APressWhileClosedDoesNothing) {
    RateUsDialog::Show();
    RateUsDialog::Choose(RateUsDialog::Choice::Later);
    // The prompt is already closed by Later, so this press must neither open the store page nor
    // write 1 to the setting.
    RateUsDialog::Choose(RateUsDialog::Choice::Rate);
    EXPECT_TRUE(opened.empty());
    // Stricter than comparing Get() with 0, since a stored 0 would fail here too. It also shows
    // that Later itself writes nothing.
    EXPECT_FALSE(RateUsDialog::kRated.IsStored());
}

}  // namespace
