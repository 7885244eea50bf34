// Mission buttons take their number from their place and are all open, whatever the unlock counter;
// the line's newest mission and the won ones stand out.
#include "menu/LevelButton.h"

#include <gtest/gtest.h>

#include "content/scenes/MenuSceneNames.h"
#include "menu/MenuFixture.h"
#include "platform/ui/Image.h"

namespace {

namespace Names = MenuSceneNames;

// Walks to a line's mission list as a player would and reads the buttons there. OpenMissions loads
// the menu, presses Play, turns the pages and presses the line's Missions button, while Mission
// builds the object paths the checks use. Stored progress has to be put in Prefs before
// OpenMissions, since that call loads the scene.
class LevelButtonTest : public MenuTest {
protected:
    void OpenMissions(int line) {
        Load();
        ASSERT_TRUE(Press(Names::kPlay));
        for (int page = 0; page < (line - 1) / 2; ++page) {
            ASSERT_TRUE(Press(Names::kLineNext));
        }
        ASSERT_TRUE(Press("MenuCanvas/Line/Pages/Page" + std::to_string((line - 1) / 2) + "/Line" +
                          std::to_string(line) + "/Missions"));
    }
    // An empty part gives the path of the button itself, without a trailing slash.
    static std::string Mission(int n, const char* part = "") {
        return std::string(Names::kMissions) + "/Mission" + std::to_string(n) + (*part ? "/" : "") + part;
    }
};

TEST_F(LevelButtonTest, TheFifthButtonIsMissionFiveAndOpenOnAFreshLine) {
    OpenMissions(1);
    ASSERT_EQ(StaticData::LastUsLevel, 1);
    LevelButton& fifth = Get<LevelButton>(Mission(5));
    EXPECT_EQ(fifth.id, 5);
    EXPECT_EQ(fifth.label->text, "5");
    EXPECT_FALSE(fifth.block_image->enabled());
    EXPECT_TRUE(Pressable(Mission(5)));
    EXPECT_EQ(fifth.shownLine(), 1);
    ASSERT_TRUE(Press(Mission(5)));
    EXPECT_EQ(StaticData::CurrentLevel, 5);
    EXPECT_TRUE(Shown(Names::kUpgrades));
}

TEST_F(LevelButtonTest, TheNewestMissionAndTheWonOnesStandOut) {
    platform::Prefs::SetInt("gold", 0);
    // With 4 stored for this line, mission 4 is the newest and 1 to 3 count as won. Only mission 2
    // has a star entry, so 1 and 3 fall back to the plain mark.
    platform::Prefs::SetInt("gerLevel", 4);
    platform::Prefs::SetInt("stars2-2", 2);
    OpenMissions(2);
    for (int n : {1, 3}) EXPECT_EQ(TextAt(Mission(n, "Mark")), "WON") << n << ": won before stars were kept";
    EXPECT_EQ(TextAt(Mission(2, "Mark")), "\u2605\u2605\u2606") << "the best stars won";
    EXPECT_EQ(TextAt(Mission(4, "Mark")), "NEW");
    EXPECT_EQ(TextAt(Mission(5, "Mark")), "");
    EXPECT_EQ(TextAt(Mission(1, "Reward")), std::to_string(StaticData::missions[0].reward));
}

}  // namespace
