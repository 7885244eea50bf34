/*
 * Checks how achievement entries and their list present what StaticData::achivments holds. An
 * entry is built on an inactive object, given its key, labels and stars, and then activated before
 * its texts and colours are read. The map is static and outlives a test, so the test that fills it
 * also empties it.
 */
#include "missions/AchivView.h"

#include <gtest/gtest.h>

#include "missions/AchievementGroup.h"
#include "platform/core/GameObject.h"
#include "progress/StaticData.h"
#include "support/WorldFixture.h"

namespace {

class AchievementsTest : public WorldTest {
protected:
    // Returns the entry still inactive, so the caller can go on wiring it. Level 0 skips SetLevel
    // and leaves that call to the caller.
    AchivView* Entry(int level) {
        auto* object = platform::GameObject::Create("entry");
        object->SetActive(false);
        auto* entry = object->AddComponent<AchivView>();
        entry->level_label = object->AddComponent<platform::Text>();
        if (level) entry->SetLevel(level);
        return entry;
    }
};

// Every entry shows, earned or not: a locked one says so, and each tells the count towards its next
// level, or the count alone once all three are earned.
TEST_F(AchievementsTest, AnEntryShowsItsLevelAndHowFarTheNextIs) {
    struct Case {
        int level;
        int count;
        const char* label;
        const char* progress;
    };
    // Count 4 at level 1 reads "4 / 10", since 10 is what the next level asks for. At level 3 no
    // level is left, so 34 stands alone.
    for (const Case& c : {Case{0, 0, "LOCKED", "PERFECT stops 0 / 1"}, Case{1, 4, "LEVEL 1", "PERFECT stops 4 / 10"},
                          Case{3, 34, "LEVEL 3", "PERFECT stops 34"}}) {
        // Each pass overwrites the same key, and does so before the entry is given its level or
        // activated.
        StaticData::achivments["on target"] = Achivment{c.level, c.count, {}};
        AchivView* entry = Entry(0);
        entry->key = "on target";
        entry->progress_label = entry->gameObject()->AddComponent<platform::Text>();
        for (int i = 0; i < 3; ++i) entry->level_stars.push_back(entry->gameObject()->AddComponent<platform::Image>());
        // Called after the three stars are attached, so that it has them to colour. Level 1 should
        // light star 0 and leave stars 1 and 2 grey.
        entry->SetLevel(c.level);
        entry->gameObject()->SetActive(true);
        EXPECT_TRUE(entry->gameObject()->activeSelf());
        EXPECT_EQ(entry->level_label->text, c.label);
        EXPECT_EQ(entry->progress_label->text, c.progress);
        // Lit stars are gold, the others grey.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(entry->level_stars[static_cast<size_t>(i)]->color.r > 0.9f, i < c.level) << "star " << i;
    }
    // Leaves no earned achievement behind for a test that expects none.
    StaticData::achivments.clear();
}

TEST_F(AchievementsTest, TheListShowsThatNothingHasBeenEarned) {
    auto* object = platform::GameObject::Create("achievements");
    object->SetActive(false);
    auto* group = object->AddComponent<AchievementGroup>();
    group->no_achieves_label = platform::GameObject::Create("no_achieves_label");
    // Hidden beforehand, so the label can pass the check only if activating the group turns it on.
    group->no_achieves_label->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(group->no_achieves_label->activeSelf());
}

}  // namespace
