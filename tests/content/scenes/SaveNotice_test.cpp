/*
 * Checks the on-screen warning that progress is not being saved. One notice is taken through a
 * working store, a store installed with a failure reason, and the end of its display time. The
 * store is process-wide, so it is swapped before the frame that must react and reset in teardown.
 */
#include "content/scenes/SaveNotice.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/scenes/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

namespace {

using platform::Prefs;

class SaveNoticeTest : public WorldTest {
protected:
    void TearDown() override { Prefs::SetStore(nullptr); }

    SaveNotice* Build() {
        platform::GameObject* canvas = UiKit::Fill("Canvas", nullptr);
        return SaveNotice::Build(canvas->transform());
    }
};

TEST_F(SaveNoticeTest, SaysOnceForAWhileThatProgressIsNotSavedAndNotAgainInTheNextScene) {
    SaveNotice* notice = Build();
    Step();
    EXPECT_FALSE(notice->overlay->activeSelf()) << "nothing to tell while saves land";

    Prefs::SetStore(std::make_unique<platform::MemoryPrefs>(),
                    "the settings file /x/prefs.sqlite cannot be opened");
    Step();
    ASSERT_TRUE(notice->overlay->activeSelf());
    EXPECT_EQ(notice->label->text,
              "Progress is not being saved: the settings file /x/prefs.sqlite cannot be opened");

    StepSeconds(SaveNotice::kShownSeconds + 0.5);
    EXPECT_FALSE(notice->overlay->activeSelf());

    // The failing store is still installed, so this second notice stays hidden only if the telling
    // is remembered outside the first one.
    SaveNotice* next_scene = Build();
    Step();
    EXPECT_FALSE(next_scene->overlay->activeSelf()) << "already told";
}

}  // namespace
