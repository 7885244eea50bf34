// Typed settings: what an unset setting reads as, and the form each kind is stored in.
#include "platform/prefs/Setting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "platform/core/World.h"

namespace platform {
namespace {

constexpr Setting<int> kLayout{"controls", 1};
constexpr Setting<float> kVolume{"volume", 1.0f};
constexpr Setting<std::string> kLink{"link", "https://example.org/"};

class SettingTest : public ::testing::Test {
protected:
    World world;  // with a store of its own

    // The stored entry under `key`, as the store holds it.
    static PrefsStore::Value Stored(const std::string& key) {
        for (const PrefsStore::Entry& entry : Prefs::Entries())
            if (entry.key == key) return entry.value;
        ADD_FAILURE() << key << " is not stored";
        return {};
    }
};

TEST_F(SettingTest, UnsetReadsAsItsDefaultAndStoresNothing) {
    EXPECT_EQ(kLayout.Get(), 1);
    EXPECT_EQ(kVolume.Get(), 1.0f);
    EXPECT_EQ(kLink.Get(), "https://example.org/");
    EXPECT_EQ(kLink.Get("computed"), "computed");
    EXPECT_FALSE(kLayout.IsStored());
    EXPECT_TRUE(Prefs::Entries().empty());
}

// Saved games written before settings were typed hold these kinds under these keys; they must read
// back the same, and a write must keep the kind.
TEST_F(SettingTest, EachKindIsStoredAsTheStoresKindOfTheSameName) {
    kLayout.Set(2);
    kVolume.Set(0.25f);
    kLink.Set("https://example.com/");
    EXPECT_EQ(Stored("controls"), PrefsStore::Value(2));
    EXPECT_EQ(Stored("volume"), PrefsStore::Value(0.25f));
    EXPECT_EQ(Stored("link"), PrefsStore::Value(std::string("https://example.com/")));

    Prefs::SetInt("controls", 0);
    EXPECT_EQ(kLayout.Get(), 0);
    kLayout.Delete();
    EXPECT_FALSE(kLayout.IsStored());
    EXPECT_EQ(kLayout.Get(), 1);
}

}  // namespace
}  // namespace platform
