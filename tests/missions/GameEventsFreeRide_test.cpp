/*
 * Tests the two free-ride hazards, the signal and the speed zone: where and when they appear, what
 * ends them and what they cost. A test sets a countdown on the rules object, reports a segment
 * with Enter, then places the train or sets its speed and steps the world, so that the hazards can
 * act on the rules. Results are read from the gold, the penalty banner, the hazards' own state and
 * the losses counter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "content/signals/SignalModels.h"
#include "content/signals/SignalWidgets.h"
#include "missions/ControllerFixture.h"
#include "missions/GameEvents.h"
#include "missions/Semaphore.h"
#include "missions/SpeedLimit.h"
#include "network/Station.h"
#include "network/SubwayData.h"
#include "network/SubwayNode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using platform::GameObject;
using platform::Vector3;

constexpr float kSegmentLength = 100.0f;

// A free ride with 100 coins on a straight line of 100-metre segments along +Z,
//   end0  A  t1  t2  t3  B  end1
// with the real signal and limit sign. The tests play the controller's part: they say which segment
// the train enters, where the train is and how fast it goes.
class FreeRideHazardsTest : public ControllerTest {
protected:
    FreeRideHazardsTest() {
        // The direct rails run from z -50 to 50 and the reverse rails from 50 back to -50, each in
        // travel order, so back() of either list is the end where the train leaves the segment.
        rails->DirectWayPoints = {{0, 0, -50}, {0, 0, 0}, {0, 0, 50}};
        rails->ReversWayPoints = {{1.5f, 0, 50}, {1.5f, 0, 0}, {1.5f, 0, -50}};
        subway = GameObject::Create("subway")->transform();
        const std::pair<const char*, NodeType> segments[] = {
            {"end0", NodeType::Finish}, {"A", NodeType::Station}, {"t1", NodeType::Tunnel},
            {"t2", NodeType::Tunnel},   {"t3", NodeType::Tunnel}, {"B", NodeType::Station},
            {"end1", NodeType::Finish},
        };
        for (const auto& [name, type] : segments) Segment(name, type);
        // Linking comes after the loop because a segment added later would have no neighbours.
        SubwayNode::LinkChildren(*subway);
        line.Name = "1";
        line.stations = {"A", "B"};

        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        semaphore = SignalModels::BuildSemaphore(nullptr);
        SignalWidgets::Build(*semaphore, canvas->transform());
        speed_limit = SignalModels::BuildSpeedLimit(nullptr);
        // With a single entry the zone has no other limit to pick, so the speeding test can count
        // on 60.
        speed_limit->SpeedTypes = {60.0f};
        penalty = Widget<Penalty>("penalty");
        penalty->type_label = Widget<platform::Text>("type");
        penalty->value_label = Widget<platform::Text>("value");
        penalty->alpha_group = penalty->gameObject()->AddComponent<platform::CanvasGroup>();
        penalty->gameObject()->SetActive(false);

        // Level 0 selects the free ride. Both values must be in place before Rules calls Init,
        // which sets the run up from them.
        StaticData::gold = 100;
        StaticData::CurrentLevel = 0;
        events = Rules(semaphore, speed_limit);
    }

    void Segment(const char* name, NodeType type) {
        platform::World::ConstructionScope scope(world);
        // childCount is read before the new segment joins, so end0 lands at z 0, A at 100 and t2
        // at 300. Reading it afterwards would shift the whole line by one segment.
        const float z = kSegmentLength * static_cast<float>(subway->childCount());
        auto* segment = GameObject::Create(name, subway);
        segment->transform()->SetPosition({0.0f, 0.0f, z});
        auto* node = segment->AddComponent<SubwayNode>();
        node->data = rails;
        node->type = type;
        if (type == NodeType::Station) segment->AddComponent<Station>()->name = name;
    }
    SubwayNode* Node(const char* name) const {
        return subway->Find(name)->gameObject()->GetComponent<SubwayNode>();
    }

    // A rules object set up for this free ride, its outcomes counted instead of played.
    GameEvents* Rules(Semaphore* signal, SpeedLimit* zone) {
        auto* rules = Widget<GameEvents>("events");
        rules->semaphore = signal;
        rules->speed_limit = zone;
        rules->Tunnels = GameObject::Create("Tunnels");
        rules->money = Widget<MoneyIndicator>("money");
        rules->money->label = rules->money->gameObject()->AddComponent<platform::Text>();
        rules->penalty = penalty;
        // A test may call Rules a second time; the controller then points at the newer object,
        // while the penalty banner stays shared.
        controller->events = rules;
        rules->Init(subway, line);
        rules->lose_method = [this] { ++losses; };
        return rules;
    }

    void Enter(const char* name) {
        // The controller's node is set first so that it agrees with the segment passed to the
        // rules.
        controller->node = Node(name);
        events->FreeRideEventsOnNewNode(Node(name));
    }
    // Puts the signal up at the end of t2 in the given phase and runs a frame with the train past it.
    void PassSignal(float cycle_offset) {
        // A zero countdown makes the signal due and entering t2 puts it up. The model is replaced
        // after that, so the chosen phase is the one in force when the frame runs. The segment is
        // at z 300 and its rails end 50 further on, so the signal stands at 350 and the train at
        // 360.
        events->time_to_next_semaphore = 0.0f;
        Enter("t2");
        semaphore->model = Semaphore::SemaphoreModel(semaphore->colors, cycle_offset);
        TrainAt(semaphore->transform()->position().z + 10.0f);
        Step();
    }
    void TrainAt(float z) { controller->player->transform()->SetPosition({0.0f, 0.0f, z}); }
    // move_speed is kept in the controller's own unit, so the speed in km/h is divided by the
    // conversion factor.
    void Drive(float kmh) { controller->move_speed = kmh / MainController::kmh_mul; }
    // Title and amount must both match, so a visible banner for some other charge does not count.
    bool Banner(const char* title) const {
        return penalty->gameObject()->activeSelf() && penalty->type_label->text == title &&
               penalty->value_label->text == "30";
    }

    std::shared_ptr<RailData> rails = std::make_shared<RailData>();
    platform::Transform* subway;
    SubwayData::LineInfo line;
    Semaphore* semaphore;
    SpeedLimit* speed_limit;
    Penalty* penalty;
    GameEvents* events;
    int losses = 0;
};

// The cast to int drops the fraction, so the first test holds for whole values alone. The lower
// bound is included and the upper is not: for 40 to 60, 40 passes while 59.5 and 60 fail.
bool WholeIn(float value, int min, int max) {
    return value == static_cast<float>(static_cast<int>(value)) && value >= min && value < max;
}

TEST_F(FreeRideHazardsTest, TheSignalGoesUpAtTheFarEndOfTheSegmentEntered) {
    struct Case {
        const char* what;
        const char* node;
        bool revers;
        float timer;
        bool passenger;
        bool freeride;
        bool staged;
    };
    // The last four rows each change one thing from the first: the segment type, the countdown,
    // the passenger flag or the free-ride flag. The -3 row shows that a countdown below zero still
    // counts as due.
    const Case cases[] = {
        {"a tunnel", "t1", false, 0.0f, false, true, true},
        {"a tunnel, travelling back", "t2", true, -3.0f, false, true, true},
        {"an end segment", "end1", false, 0.0f, false, true, true},
        {"not at a station", "A", false, 0.0f, false, true, false},
        {"not before its time", "t1", false, 0.5f, false, true, false},
        {"not for a passenger", "t1", false, 0.0f, true, true, false},
        {"not in a mission", "t1", false, 0.0f, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A signal that is already up stays where it is, so without this the next row would see
        // the previous row's signal.
        semaphore->Hide();
        events->mission.freeride = c.freeride;
        events->time_to_next_semaphore = c.timer;
        controller->revers = c.revers;
        controller->isPassenger = c.passenger;
        Enter(c.node);
        EXPECT_EQ(semaphore->Active(), c.staged);
        if (!c.staged) continue;
        // The far end depends on the direction: t2 ends at z 350 going forward, but at 250 with x
        // 1.5 going back.
        const Vector3 end = Node(c.node)->transform()->TransformPoint(
            (c.revers ? rails->ReversWayPoints : rails->DirectWayPoints).back());
        EXPECT_EQ(semaphore->transform()->position(), end);
        EXPECT_EQ(semaphore->player.get(), controller->player->transform());
        EXPECT_TRUE(WholeIn(semaphore->time, 40, 60)) << semaphore->time;
    }

    // The last row left freeride off, so the conditions for a signal are restored before the final
    // check.
    events->mission.freeride = true;
    controller->isPassenger = false;
    semaphore->Hide();
    events->time_to_next_semaphore = 0.0f;
    Enter("t1");
    const Vector3 placed = semaphore->transform()->position();
    Enter("t3");
    EXPECT_EQ(semaphore->transform()->position(), placed) << "a signal up stays where it is";
}

TEST_F(FreeRideHazardsTest, AZoneStartsBetweenTunnelsAndEndsAtTheNextTunnelWithALongPause) {
    events->time_to_next_speed_limit = 0.0f;
    Enter("t1");
    EXPECT_FALSE(speed_limit->Active()) << "t1 is next to a station";
    // t2 is the one segment of this line with a tunnel on both sides; t1 touches A and t3 touches
    // B.
    Enter("t2");
    EXPECT_TRUE(speed_limit->Active());
    EXPECT_EQ(events->time_to_next_speed_limit, 0.0f) << "the pause starts when the zone ends";
    // Segments are entered out of line order here, which works because Enter only reports a
    // segment and does not move the train.
    Enter("B");
    EXPECT_TRUE(speed_limit->Active()) << "stations leave the zone alone";
    Enter("t3");
    EXPECT_FALSE(speed_limit->Active());
    EXPECT_TRUE(WholeIn(events->time_to_next_speed_limit, 180, 240)) << events->time_to_next_speed_limit;
}

TEST_F(FreeRideHazardsTest, NoZoneBeforeItsTimeOrForAPassenger) {
    for (const bool passenger : {false, true}) {
        // Each pass leaves one reason to refuse: first a countdown of 0.1 with the player driving,
        // then a countdown of zero with a passenger.
        events->time_to_next_speed_limit = passenger ? 0.0f : 0.1f;
        controller->isPassenger = passenger;
        Enter("t2");
        EXPECT_FALSE(speed_limit->Active()) << passenger;
    }
}

TEST_F(FreeRideHazardsTest, PassingTheSignalTakesItDownAndOnRedCostsThirtyCoins) {
    struct Case {
        float cycle_offset;
        int gold;
        bool banner;
    };
    // Offset 0 is the phase that costs coins, 100 down to 70; offsets 21 and 36 fall in phases
    // that cost nothing. Gold and banner are reset for each row, or the first row's penalty would
    // show up in the next two.
    for (const Case c : {Case{0.0f, 70, true}, Case{21.0f, 100, false}, Case{36.0f, 100, false}}) {
        SCOPED_TRACE(c.cycle_offset);
        StaticData::gold = 100;
        penalty->gameObject()->SetActive(false);
        PassSignal(c.cycle_offset);
        EXPECT_FALSE(semaphore->Active());
        EXPECT_FALSE(semaphore->Indicator->activeSelf());
        EXPECT_TRUE(WholeIn(events->time_to_next_semaphore, 40, 100)) << events->time_to_next_semaphore;
        EXPECT_EQ(StaticData::gold, c.gold);
        EXPECT_EQ(Banner("Semaphore Penalty"), c.banner);
    }
}

TEST_F(FreeRideHazardsTest, SpeedingInAnArmedZoneCostsThirtyCoinsOnceAndEndsTheZone) {
    events->time_to_next_speed_limit = 0.0f;
    Enter("t2");
    // 60.1 is just above the limit of 60. No charge has come after 9.9 seconds, and by 10.9
    // seconds exactly one has, since a second would leave 40 coins instead of 70.
    Drive(60.1f);
    StepSeconds(9.9);
    EXPECT_EQ(StaticData::gold, 100) << "blinking";
    StepSeconds(1.0);
    EXPECT_EQ(StaticData::gold, 70);
    EXPECT_TRUE(Banner("Speed Penalty"));
    EXPECT_FALSE(speed_limit->Active());
    EXPECT_FALSE(speed_limit->the_sign->activeSelf());
    // A zone ended by a penalty is followed by a short pause of 10 to 20, against 180 to 240 when
    // the next tunnel ends it.
    EXPECT_TRUE(WholeIn(events->time_to_next_speed_limit, 10, 20)) << events->time_to_next_speed_limit;
}

TEST_F(FreeRideHazardsTest, ThirtyCoinsAndARedSignalLoseTheRideOneSecondLater) {
    // The charge of 30 lands exactly on zero, which is enough to lose. The loss is still absent
    // after 0.9 seconds and has come once by 1.1.
    StaticData::gold = 30;
    PassSignal(0.0f);
    EXPECT_EQ(StaticData::gold, 0);
    EXPECT_TRUE(Banner("Semaphore Penalty"));
    StepSeconds(0.9);
    EXPECT_EQ(losses, 0);
    StepSeconds(0.2);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(controller->lose_text->text, "OUT OF COINS");
}

TEST_F(FreeRideHazardsTest, RulesThatAreGoneChargeNothing) {
    events->time_to_next_semaphore = 0.0f;
    events->time_to_next_speed_limit = 0.0f;
    Enter("t2");
    // The signal and the zone stay up after their rules are destroyed, so what they report must
    // find nobody to charge. The 11 seconds below outlast the zone's blinking.
    world.DestroyImmediate(events->gameObject());
    semaphore->model = Semaphore::SemaphoreModel(semaphore->colors, 0.0f);
    TrainAt(semaphore->transform()->position().z + 10.0f);
    Drive(100.0f);
    StepSeconds(11.0);
    EXPECT_EQ(StaticData::gold, 100);
}

TEST_F(FreeRideHazardsTest, AFreeRideWithoutTheHazardsRidesOnWithAWarning) {
    // These rules replace the ones from the constructor. With both countdowns at zero, t2 is the
    // segment where both hazards would be due, so it exercises both null pointers.
    events = Rules(nullptr, nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "no semaphore"), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "no speed limit"), 1);
    events->time_to_next_semaphore = 0.0f;
    events->time_to_next_speed_limit = 0.0f;
    EXPECT_NO_THROW(Enter("t2"));
}

}  // namespace
