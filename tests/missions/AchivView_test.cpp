/*
 * Checks two list widgets that settle what to show when their objects become active: an entry
 * without a level switches itself off, and a group with nothing earned turns on its label. Objects
 * are built inactive so that their fields are filled in before activation triggers that choice.
 */
#include "missions/AchivView.h"

#include <gtest/gtest.h>

#include "missions/AchievementGroup.h"
#include "platform/core/GameObject.h"
#include "support/WorldFixture.h"

namespace {

class AchievementsTest : public WorldTest {
protected:
    AchivView* Entry(int level) {
        auto* object = platform::GameObject::Create("entry");
        object->SetActive(false);
        auto* entry = object->AddComponent<AchivView>();
        entry->level_label = object->AddComponent<platform::Text>();
        // Level 0 means SetLevel is left out altogether, which is how the test gets an unearned
        // entry.
        if (level) entry->SetLevel(level);
        return entry;
    }
};

TEST_F(AchievementsTest, AnEntryWithoutALevelTakesItselfOffTheList) {
    AchivView* unearned = Entry(0);
    AchivView* earned = Entry(2);
    unearned->gameObject()->SetActive(true);
    earned->gameObject()->SetActive(true);
    EXPECT_FALSE(unearned->gameObject()->activeSelf());
    EXPECT_TRUE(earned->gameObject()->activeSelf());
    EXPECT_EQ(earned->level_label->text, "LEVEL 2");
}

TEST_F(AchievementsTest, TheListShowsThatNothingHasBeenEarned) {
    auto* object = platform::GameObject::Create("achievements");
    object->SetActive(false);
    auto* group = object->AddComponent<AchievementGroup>();
    group->no_achieves_label = platform::GameObject::Create("no_achieves_label");
    group->no_achieves_label->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(group->no_achieves_label->activeSelf());
}

}  // namespace
