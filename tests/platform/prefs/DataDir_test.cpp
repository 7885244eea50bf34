/*
 * Checks how the data directory is chosen and where the settings file lies inside it. The fixture
 * copies HOME and XDG_DATA_HOME while it is being constructed, the table test then overwrites
 * both, and TearDown writes the copies back.
 */
#include "platform/prefs/DataDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// Tests change HOME and XDG_DATA_HOME; the real values come back afterwards.
class DataDirTest : public ::testing::Test {
protected:
    void TearDown() override {
        Restore("HOME", home);
        Restore("XDG_DATA_HOME", xdg);
    }

    static std::optional<std::string> Read(const char* name) {
        const char* value = getenv(name);
        // An unset variable becomes nullopt and an empty one an empty string. The text is copied
        // because a later setenv may invalidate the pointer from getenv.
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            // The final 1 lets setenv replace a value that is already there.
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    const std::optional<std::string> home = Read("HOME");
    const std::optional<std::string> xdg = Read("XDG_DATA_HOME");
};

TEST_F(DataDirTest, ResolveFollowsOverrideThenXdgThenHome) {
    struct Case {
        const char* name;
        std::string override_dir;
        std::optional<std::string> xdg;
        std::string expected;
    };
    // An empty override means that none is given. An override is used exactly as it stands, while
    // the two fallbacks get metro-driver appended.
    const std::vector<Case> cases = {
        {"override wins", "/srv/metro", "/xdg", "/srv/metro"},
        {"relative override kept as given", "my data", "/xdg", "my data"},
        {"xdg", "", "/xdg/share", "/xdg/share/metro-driver"},
        {"xdg unset", "", std::nullopt, "/home/driver/.local/share/metro-driver"},
        {"xdg empty", "", "", "/home/driver/.local/share/metro-driver"},
        {"relative xdg is invalid", "", "share", "/home/driver/.local/share/metro-driver"},
    };
    setenv("HOME", "/home/driver", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also serves to set up a case: nullopt removes the variable, which differs from setting
        // it to an empty string.
        Restore("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataDir::Resolve(c.override_dir), std::filesystem::path(c.expected));
    }
}

TEST_F(DataDirTest, PrefsFileSitsInTheDataDir) {
    EXPECT_EQ(DataDir::PrefsFile("/data/metro-driver"),
              std::filesystem::path("/data/metro-driver/prefs.sqlite"));
}

}  // namespace
}  // namespace platform
