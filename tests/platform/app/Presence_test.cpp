// Going away and coming back, however the reasons overlap, is heard once each way.
#include "platform/app/Presence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Records the flag of each pause call in order, so a repeated or missing call shows up in the
// comparison as well as a wrong final state.
struct PauseJournal : Component {
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

TEST_F(WorldTest, PresenceTellsEachGoingAwayAndComingBackOnce) {
    using R = Presence;
    struct Change {
        Presence::Reason reason;
        bool holds;
    };
    const struct {
        const char* what;
        std::vector<Change> changes;
        std::vector<bool> heard;
    } cases[] = {
        {"hidden and shown", {{R::kHidden, true}, {R::kHidden, false}}, {true, false}},
        {"focus lost, then hidden, shown, focus back",
         {{R::kUnfocused, true}, {R::kHidden, true}, {R::kHidden, false}, {R::kUnfocused, false}},
         {true, false}},
        {"covered and uncovered while unfocused",
         {{R::kUnfocused, true}, {R::kCovered, true}, {R::kUnfocused, false}, {R::kCovered, false}},
         {true, false}},
        {"a repeated report changes nothing",
         {{R::kHidden, true}, {R::kHidden, true}, {R::kCovered, false}},
         {true}},
        {"coming back from what never held", {{R::kHidden, false}}, {}},
    };
    for (const auto& c : cases) {
        auto* journal = GameObject::Create(c.what)->AddComponent<PauseJournal>();
        Step();  // enabled, it hears the world's hooks
        // A new tracker per case, because the repeated-report case ends with kHidden still held.
        Presence presence;
        // Reasons overlap: in the third case kUnfocused ends while kCovered still holds, so
        // nothing is heard until kCovered ends too, giving {true, false} from four changes.
        for (const Change& change : c.changes) presence.Set(world, change.reason, change.holds);
        EXPECT_EQ(journal->heard, c.heard) << c.what;
        // The last call heard must match the final state. The empty check comes first because
        // back() on an empty vector is undefined.
        EXPECT_EQ(presence.away(), !c.heard.empty() && c.heard.back()) << c.what;
        DestroyImmediate(journal->gameObject());
    }
}

}  // namespace
