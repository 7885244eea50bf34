/*
 * Drives the save notice through both of its messages by swapping the shared preference store and
 * stepping time, then reads the band, its label and the height reserved on the canvas. Each test
 * builds a canvas, installs a store with a failure or damage text, and steps so that the notice
 * can react. Building again within a test plays the part of the next scene. The store outlasts a
 * test, so teardown puts it back.
 */
#include "content/scenes/SaveNotice.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

namespace {

using platform::Prefs;

class SaveNoticeTest : public WorldTest {
protected:
    void TearDown() override {
        Prefs::SetStore(nullptr);
        // Restoring the store after a failure can bring up the message that saving works again;
        // this outlasts it by a second.
        StepSeconds(SaveNotice::kAgainSeconds + 1.0);
    }

    SaveNotice* Build() {
        platform::GameObject* canvas = platform::GameObject::Create("Canvas");
        canvas->AddComponent<platform::RectTransform>();
        scene = canvas->AddComponent<platform::Canvas>();
        return SaveNotice::Build(*scene);
    }
    static void Unsaved(const std::string& why, const std::string& damaged = "") {
        // `why` feeds the message that lasts while saving fails, `damaged` the one that stays
        // until tapped.
        Prefs::SetStore(std::make_unique<platform::MemoryPrefs>(), why, damaged);
    }

    // The canvas of the latest Build: after a second call, reservedTop is read from the new scene.
    platform::Canvas* scene = nullptr;
};

TEST_F(SaveNoticeTest, StaysWhileSavingFailsKeepsTheSceneClearAndSaysWhenItWorksAgain) {
    SaveNotice* notice = Build();
    Step();
    EXPECT_FALSE(notice->band->activeSelf()) << "nothing to tell while saves land";
    EXPECT_EQ(scene->reservedTop, 0.0f);

    Unsaved("the settings file /x/prefs.sqlite cannot be used");
    StepSeconds(30.0);
    ASSERT_TRUE(notice->band->activeSelf()) << "stays as long as it is true";
    EXPECT_EQ(notice->label->text,
              "Progress is not being saved: the settings file /x/prefs.sqlite cannot be used");
    EXPECT_GT(scene->reservedTop, 0.0f);

    SaveNotice* next_scene = Build();
    Step();
    EXPECT_TRUE(next_scene->band->activeSelf()) << "a new scene is told too";

    Prefs::SetStore(nullptr);
    Step();
    ASSERT_TRUE(next_scene->band->activeSelf());
    EXPECT_EQ(next_scene->label->text, "Progress is being saved again.");
    StepSeconds(SaveNotice::kAgainSeconds + 0.5);
    EXPECT_FALSE(next_scene->band->activeSelf());
    EXPECT_EQ(scene->reservedTop, 0.0f);
}

TEST_F(SaveNoticeTest, ADamagedFileIsToldUntilTappedAndNotAgain) {
    SaveNotice* notice = Build();
    Unsaved("",
            "Your saved progress could not be read (x). The old file is kept as /d/p.broken-1; 3 saved "
            "entries were read back from it.");
    StepSeconds(60.0);
    ASSERT_TRUE(notice->band->activeSelf());
    EXPECT_NE(notice->label->text.find("/d/p.broken-1"), std::string::npos);

    notice->band->GetComponent<platform::Button>()->Click();
    Step();
    EXPECT_FALSE(notice->band->activeSelf());
    SaveNotice* next_scene = Build();
    Step();
    EXPECT_FALSE(next_scene->band->activeSelf()) << "already read";
}

}  // namespace
