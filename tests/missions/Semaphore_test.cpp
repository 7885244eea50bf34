/*
 * Exercises the signal at two levels: the bare model that runs the colour cycle, and the built
 * scene object with its lamps, distance plate and events. The fixture builds the signal first
 * because the widgets attach to it, then adds a train that the tests place ahead of it or past it.
 * Show activates the signal and swaps in a model at the wanted phase; stepping the world then
 * updates the label and lamps and fires the callbacks.
 */
#include "missions/Semaphore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/signals/LampGlow.h"
#include "content/signals/SignalModels.h"
#include "content/signals/SignalWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "support/WorldFixture.h"

namespace {

using platform::Color;
using platform::Vector3;
using Model = Semaphore::SemaphoreModel;

// The standard cycle is 20 s red, 15 s green and 10 s yellow, 45 s in all. An offset picks the
// phase and leaves whole seconds: 20.3 is 0.3 s into green, and the 14.7 s left become 14. At 45
// the cycle wraps to a full red.
TEST(SemaphoreModelTest, StartsWholeSecondsIntoTheCycle) {
    struct Case {
        float offset;
        Color color;
        float left;
    };
    const auto colors = Semaphore::DefaultColors();
    for (const Case c : {
             Case{0.0f, Semaphore::kRed, 20.0f},
             Case{0.5f, Semaphore::kRed, 19.0f},
             Case{20.3f, Semaphore::kGreen, 14.0f},
             Case{35.0f, Semaphore::kYellow, 10.0f},
             Case{45.0f, Semaphore::kRed, 20.0f},
         }) {
        const Model model(colors, c.offset);
        EXPECT_EQ(model.CurrentColor(), c.color) << c.offset;
        EXPECT_FLOAT_EQ(model.time, c.left) << c.offset;
    }
}

// Thirty seconds overrun the 20 s red by ten, yet green starts with its full 15 s: the excess is
// dropped, not carried over.
TEST(SemaphoreModelTest, ALongTickEndsOnlyThePhaseItIsIn) {
    Model model(Semaphore::DefaultColors(), 0.0f);
    model.Tick(30.0f);
    EXPECT_EQ(model.CurrentColor(), Semaphore::kGreen);
    EXPECT_FLOAT_EQ(model.time, 15.0f);
}

// A signal at the origin with its on-screen plate, and a train looking along +Z.
class SemaphoreTest : public WorldTest {
protected:
    SemaphoreTest() {
        semaphore = SignalModels::BuildSemaphore(nullptr);
        auto* canvas = platform::GameObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        SignalWidgets::Build(*semaphore, canvas->transform());
        train = platform::GameObject::Create("train")->transform();
    }

    // Shows the signal in the given phase with the train at z.
    void Show(float train_z, float cycle_offset = 0.0f) {
        train->SetPosition({0.0f, 0.0f, train_z});
        semaphore->Activate(train, 0.0f);
        // Has to follow Activate, which sets a model of its own; put first, the chosen phase would
        // be overwritten.
        semaphore->model = Model(semaphore->colors, cycle_offset);
    }
    bool LampShown() const { return semaphore->Light->gameObject()->activeSelf(); }

    Semaphore* semaphore;
    platform::Transform* train;
};

TEST_F(SemaphoreTest, ActivatingWithNoTimeStartsAtTheBeginningOfRed) {
    semaphore->Activate(train, 0.0f);
    EXPECT_TRUE(semaphore->Active());
    EXPECT_TRUE(semaphore->gameObject()->activeSelf());
    EXPECT_EQ(semaphore->player, train);
    EXPECT_EQ(semaphore->model.CurrentColor(), Semaphore::kRed);
    EXPECT_FLOAT_EQ(semaphore->model.time, 20.0f);
}

TEST_F(SemaphoreTest, ShowsTheDistanceInWholeMetresAndTheIndicatorOnlyWithinRange) {
    struct Case {
        float distance;
        const char* text;
        bool indicator;
    };
    // Metres are cut, not rounded, so 257.6 reads 257. The indicator's limit is exclusive: 299.9
    // shows it, 300.0 does not.
    for (const Case c : {
             Case{99.9f, "99 m", true},
             Case{257.6f, "257 m", true},
             Case{299.9f, "299 m", true},
             Case{300.0f, "300 m", false},
             Case{1200.0f, "1200 m", false},
         }) {
        // The signal stands at the origin, so a train at z = -distance is that far short of it.
        Show(-c.distance);
        Step();
        EXPECT_EQ(semaphore->label->text, c.text);
        EXPECT_EQ(semaphore->Indicator->activeSelf(), c.indicator) << c.distance;
    }
    EXPECT_NEAR(semaphore->transform()->forward().z, -1.0f, 1e-5f) << "the signal faces the train";

    semaphore->Hide();
    EXPECT_FALSE(semaphore->Active());
    EXPECT_FALSE(semaphore->gameObject()->activeSelf());
    EXPECT_FALSE(semaphore->Indicator->activeSelf());
}

TEST_F(SemaphoreTest, ATrainPastTheSignalHearsWhetherItWasRed) {
    struct Case {
        float offset;
        bool red;
    };
    // The offsets land in red, green and yellow in turn; yellow counts as not red.
    for (const Case c : {Case{0.0f, true}, Case{21.0f, false}, Case{36.0f, false}}) {
        SCOPED_TRACE(c.offset);
        std::vector<bool> overlaps, passes;
        const auto overlap = semaphore->OnOverlap += [&](bool red) { overlaps.push_back(red); };
        const auto pass = semaphore->OnPassed += [&](bool red) { passes.push_back(red); };
        // Activates the signal again, which lets OnPassed fire once more in each round.
        Show(-20.0f, c.offset);
        Step();
        EXPECT_TRUE(overlaps.empty()) << "still ahead";
        train->SetPosition({0.0f, 0.0f, 5.0f});
        Step(3);
        EXPECT_EQ(overlaps, std::vector<bool>(3, c.red)) << "each frame while nobody hides it";
        EXPECT_EQ(passes, std::vector<bool>(1, c.red)) << "once per appearance";
        // The handlers hold references to this round's vectors, so they must be removed before
        // those are destroyed.
        semaphore->OnOverlap -= overlap;
        semaphore->OnPassed -= pass;
    }
}

TEST_F(SemaphoreTest, TheLampsShowThePhaseAndTheScreenLampBlinksOnYellow) {
    // Offset 36 is 1 s into yellow and leaves 9 s, enough for the whole blink sequence of about 3
    // s.
    Show(-50.0f, 36.0f);
    Step();
    EXPECT_EQ(semaphore->Light->color, Semaphore::kYellow);
    for (const auto& light : semaphore->lights) {
        EXPECT_EQ(light->color, Semaphore::kYellow);
        const auto& glass = *light->GetComponent<LampGlow>()->glass->material;
        EXPECT_EQ(glass.color, Semaphore::kYellow);
    }
    EXPECT_TRUE(LampShown());
    // The lamp flips once a second; the extra 0.1 s keeps each look clear of the flip itself.
    StepSeconds(1.1);
    EXPECT_FALSE(LampShown());
    StepSeconds(1.0);
    EXPECT_TRUE(LampShown());
    StepSeconds(1.0);
    EXPECT_FALSE(LampShown());

    // Swapped in while the lamp is dark, so red has to switch it back on.
    semaphore->model = Model(semaphore->colors, 0.0f);
    Step();
    EXPECT_TRUE(LampShown()) << "red shows steadily";
    EXPECT_EQ(semaphore->lights.front()->color, Semaphore::kRed);
}

TEST_F(SemaphoreTest, AnEmptyCycleFallsBackToTheStandardOneWithAWarning) {
    semaphore->colors.clear();
    semaphore->Activate(train, 0.0f);
    EXPECT_EQ(semaphore->colors.size(), 3u);
    EXPECT_EQ(semaphore->model.CurrentColor(), Semaphore::kRed);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "Semaphore"), 1);
}

}  // namespace
