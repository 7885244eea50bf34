/*
 * Checks how missions and free rides start, pay, win and lose on a line of four stations.
 * StartMission or StartFreeRide fills StaticData and builds fresh rules through Start; Run then
 * feeds them stops, skipped signs and departures in the controller's place. The win and lose hooks
 * are swapped for counters, so a test can tell one outcome from a repeated one. Outcomes that come
 * after a delay need the world stepped before they are read.
 */
#include "missions/GameEvents.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "missions/ControllerFixture.h"
#include "network/Station.h"
#include "network/SubwayData.h"
#include "network/SubwayNode.h"
#include "platform/ui/CanvasGroup.h"

namespace {

// Changing this distance can change how a stop is rated, and with it the 50 coins that the
// free-ride tests expect.
constexpr float kStopDistance = 3.0f;

// A line of four stations, A to D, with tunnels between them and an end segment at each end:
//   end0  A  t1  B  t2  C  t3  D  end1
class GameEventsTest : public ControllerTest {
protected:
    GameEventsTest() {
        subway = platform::GameObject::Create("subway")->transform();
        line.Name = "1";
        Segment("end0", NodeType::Finish);
        for (const char* name : {"A", "B", "C", "D"}) {
            line.stations.push_back(name);
            stations.push_back(Segment(name, NodeType::Station)->GetComponent<Station>());
            // The station is already counted here, so tunnels follow A, B and C but not D. All
            // three share one name, so a lookup by name cannot tell them apart.
            if (line.stations.size() < 4) Segment("tunnel", NodeType::Tunnel);
        }
        Segment("end1", NodeType::Finish);
        // Neighbours are linked once the whole line exists; a segment added after this call would
        // be left out.
        SubwayNode::LinkChildren(*subway);

        tunnels = platform::GameObject::Create("Tunnels");
        money = Widget<MoneyIndicator>("money");
        money->label = money->gameObject()->AddComponent<platform::Text>();
        // The counter, timer and banner start hidden, so a test that finds one active knows the
        // run switched it on.
        money->gameObject()->SetActive(false);
        timer = Widget<Timer>("timer");
        timer->label = timer->gameObject()->AddComponent<platform::Text>();
        timer->gameObject()->SetActive(false);
        penalty = Widget<Penalty>("penalty");
        penalty->type_label = Widget<platform::Text>("type");
        penalty->value_label = Widget<platform::Text>("value");
        penalty->alpha_group = penalty->gameObject()->AddComponent<platform::CanvasGroup>();
        penalty->gameObject()->SetActive(false);
    }

    platform::GameObject* Segment(const char* name, NodeType type) {
        platform::World::ConstructionScope scope(world);
        auto* segment = platform::GameObject::Create(name, subway);
        segment->AddComponent<SubwayNode>()->type = type;
        if (type == NodeType::Station) {
            auto* station = segment->AddComponent<Station>();
            station->name = name;
            // Where the train stands, at the origin, a stop is a good one: neither fair nor perfect.
            for (auto* sign : {&station->direct_stop, &station->revers_stop}) {
                *sign = platform::GameObject::Create("Stop", segment->transform());
                (*sign)->transform()->SetPosition({0.0f, 0.0f, kStopDistance});
            }
        }
        return segment;
    }
    SubwayNode* Node(const std::string& name) const {
        return subway->Find(name)->gameObject()->GetComponent<SubwayNode>();
    }
    Station* At(const std::string& name) const { return Node(name)->GetComponent<Station>(); }

    // Runs of line 1 (a one-mission table) and free rides, their outcomes counted instead of played.
    void StartMission(Mission mission) {
        // Levels count from 1, with 0 kept for the free ride, so level 1 picks the single entry of
        // this table.
        StaticData::missions = {std::move(mission)};
        StaticData::CurrentLevel = 1;
        Start();
    }
    void StartFreeRide(int gold) {
        // Gold is set before Start because Init puts it on the coin counter.
        StaticData::gold = gold;
        StaticData::CurrentLevel = 0;
        Start();
    }
    // Every run gets its own rules object, as every run gets its own scene.
    void Start() {
        // The old rules are destroyed first, so that a loss still pending from an earlier run
        // cannot reach the counters of the new one.
        if (events) world.DestroyImmediate(events->gameObject());
        events = Widget<GameEvents>("events");
        events->Tunnels = tunnels;
        events->money = money;
        events->timer = timer;
        events->penalty = penalty;
        controller->events = events;
        wins = losses = 0;
        events->Init(subway, line);
        // The hooks are put in after Init, so an outcome raised inside Init itself would not be
        // counted.
        events->win_method = [this] { ++wins; };
        events->lose_method = [this] { ++losses; };
    }

public:
    // The controller's reports while the train runs along the line.
    enum class Report { Stop, Skip, Leave };
    // Public, like the enum above, because the free functions after the class use both from
    // outside the fixture.
    struct Call {
        Report report;
        const char* station;
    };

protected:
    void Run(const std::vector<Call>& calls) {
        for (const Call& call : calls) {
            // The cabin markers depend on the segment under the train as well as on the report, so
            // the node is moved along before each call.
            controller->node = Node(call.station);
            switch (call.report) {
                case Report::Stop:
                    events->OnStopStation(At(call.station));
                    break;
                case Report::Skip:
                    events->OnSignSkipped(At(call.station));
                    break;
                case Report::Leave:
                    events->OnLeaveStation(At(call.station));
                    break;
            }
        }
    }

    platform::Transform* subway;
    SubwayData::LineInfo line;
    std::vector<Station*> stations;
    platform::GameObject* tunnels;
    MoneyIndicator* money;
    Timer* timer;
    Penalty* penalty;
    // Null until the first Start, which takes that to mean there is no earlier run to destroy.
    GameEvents* events = nullptr;
    int wins = 0;
    int losses = 0;
};

using R = GameEventsTest::Report;
GameEventsTest::Call Stop(const char* station) {
    return {R::Stop, station};
}
GameEventsTest::Call Skip(const char* station) {
    return {R::Skip, station};
}
GameEventsTest::Call Leave(const char* station) {
    return {R::Leave, station};
}

// Going from A to C leaves B as the one station on the way, so what happens at B decides whether a
// stop was missed.
Mission AToC(bool can_ignore_stations = false) {
    Mission mission("A", "C", 100);
    mission.can_ignore_stations = can_ignore_stations;
    return mission;
}

TEST_F(GameEventsTest, MissionOutcomesFollowTheStopsMadeOnTheWay) {
    struct Case {
        const char* what;
        bool can_ignore_stations;
        bool just_reach;
        int wins, losses;
        std::vector<Call> steps;
    };
    // Stations may not be passed by default: Leave A, Stop B, Leave B, Stop C gives one win, while
    // the same run without Stop B is lost at Leave B. With just_reach, passing the finish wins
    // where it would otherwise lose.
    const Case cases[] = {
        {"leaving the start platform is free", false, false, 0, 0, {Leave("A")}},
        {"a stop on the way costs nothing", false, false, 0, 0, {Leave("A"), Stop("B"), Leave("B")}},
        {"an overrun after a stop is fine",
         false,
         false,
         0,
         0,
         {Leave("A"), Stop("B"), Skip("B"), Leave("B")}},
        {"leaving a station without its stop loses", false, false, 0, 1, {Leave("A"), Leave("B")}},
        {"... unless stations may be passed", true, false, 0, 0, {Leave("A"), Leave("B")}},
        {"overrunning an intermediate sign loses", false, false, 0, 1, {Leave("A"), Skip("B")}},
        {"... unless stations may be passed", true, false, 0, 0, {Leave("A"), Skip("B"), Leave("B")}},
        {"a stop at the finish wins", false, false, 1, 0, {Leave("A"), Stop("B"), Leave("B"), Stop("C")}},
        {"passing the finish loses, once", true, false, 0, 1, {Leave("A"), Skip("C"), Leave("C")}},
        {"leaving the finish unstopped loses", true, false, 0, 1, {Leave("A"), Leave("C")}},
        {"no win after a loss", false, false, 0, 1, {Leave("A"), Leave("B"), Stop("C")}},
        {"reaching: overrunning the finish wins", false, true, 1, 0, {Leave("A"), Skip("C")}},
        {"reaching: leaving the finish wins", false, true, 1, 0, {Leave("A"), Leave("C")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mission mission = AToC(c.can_ignore_stations);
        mission.just_reach = c.just_reach;
        StartMission(mission);
        Run(c.steps);
        EXPECT_EQ(wins, c.wins);
        // Exact counts matter: in the row that skips C and then leaves it, each report alone would
        // lose, yet the total must stay at 1.
        EXPECT_EQ(losses, c.losses);
    }
}

TEST_F(GameEventsTest, TheTopSpeedMustHaveBeenReachedBeforeTheStopAtTheFinish) {
    struct Case {
        float reached;
        int wins, losses;
    };
    // The required speed is inclusive: 80.0 wins and 79.9 loses. Stations may be passed in this
    // mission, so the missing stop at B cannot be the cause of the loss.
    for (const Case c : {Case{79.9f, 0, 1}, Case{80.0f, 1, 0}, Case{95.0f, 1, 0}}) {
        SCOPED_TRACE(c.reached);
        Mission mission = AToC(true);
        mission.max_speed_challenge = true;
        mission.max_speed = 80.0f;
        StartMission(mission);
        // Set after StartMission, because each start creates a new rules object with its own top
        // speed.
        events->max_speed_reached = c.reached;
        Run({Leave("A"), Stop("C")});
        EXPECT_EQ(wins, c.wins);
        EXPECT_EQ(losses, c.losses);
    }
}

TEST_F(GameEventsTest, TheTopSpeedOnlyGrows) {
    StartMission(AToC());
    // A move_speed of 30 comes out as 45 km/h, a factor of 1.5. The later 10 would give 15, which
    // must not replace the 45.
    controller->move_speed = 30.0f;
    events->OnUpdate();
    EXPECT_FLOAT_EQ(events->max_speed_reached, 45.0f);
    controller->move_speed = 10.0f;
    events->OnUpdate();
    EXPECT_FLOAT_EQ(events->max_speed_reached, 45.0f);
}

TEST_F(GameEventsTest, InitPicksTheDirectionAndTheStartSegment) {
    struct Case {
        const char* start;
        const char* finish;
        bool distance_before_station;
        bool revers;
        const char* start_node;
        bool stop_due;
    };
    // The order of the two stations on the line gives the direction. With distance_before_station
    // the run starts one segment earlier in that direction, end0 for A or the tunnel beyond C for
    // C, and the stop at the start station is still due.
    for (const Case c : {
             Case{"A", "C", false, false, "A", false},
             Case{"A", "C", true, false, "end0", true},
             Case{"C", "A", false, true, "C", false},
             Case{"C", "A", true, true, "tunnel", true},
         }) {
        SCOPED_TRACE(std::string(c.start) + " to " + c.finish);
        Mission mission(c.start, c.finish, 10);
        mission.distance_before_station = c.distance_before_station;
        StartMission(mission);
        EXPECT_EQ(events->ReversMission(), c.revers);
        EXPECT_EQ(events->StartNode()->gameObject()->name, c.start_node);
        EXPECT_EQ(events->not_stoped_at_station_yet, c.stop_due);
        // The tunnels share a name, so the name alone does not prove the right one was picked. The
        // one whose prev is C lies between C and D, where a train bound for A arrives from.
        if (c.revers && c.distance_before_station) {
            EXPECT_EQ(events->StartNode()->prev.get(), Node("C"));
        }
    }
}

TEST_F(GameEventsTest, AnUnknownStartStationStartsTheRunAtTheFirstStationWithAWarning) {
    StartMission(Mission("Nowhere", "C", 10));
    // The fallback to A comes before C on the line, so the run also counts as going forward.
    EXPECT_EQ(events->StartNode(), Node("A"));
    EXPECT_FALSE(events->ReversMission());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "Nowhere"), 1);
}

TEST_F(GameEventsTest, TheLineOneScenery) {
    for (const int line_number : {1, 2}) {
        StaticData::CurrentLine = line_number;
        StartMission(AToC());
        EXPECT_EQ(events->Tunnels->activeSelf(), line_number == 1) << line_number;
    }
}

TEST_F(GameEventsTest, ATimeLimitStartsTheCountdownAndItsEndLosesOnce) {
    Mission mission = AToC();
    mission.time_limit_challenge = true;
    // The label shows 60.7 as 1 : 00, without the fraction. The loss falls between 59.5 and 60.5
    // seconds, so the fraction does not lengthen the countdown either.
    mission.time_limit = 60.7f;
    StartMission(mission);
    EXPECT_TRUE(timer->gameObject()->activeSelf());
    EXPECT_EQ(timer->label->text, "1 : 00");
    StepSeconds(59.5);
    EXPECT_EQ(losses, 0);
    StepSeconds(1);
    EXPECT_EQ(losses, 1);
    // This stop would normally win, but a run that has been lost takes no further outcome.
    Run({Stop("C")});
    EXPECT_EQ(wins, 0);
}

TEST_F(GameEventsTest, FreeRideRunsTheLineEndToEndWithTheCoinCounterShown) {
    StartFreeRide(120);
    // The free ride has no entry in the mission table; Init makes one up from the first and last
    // stations of the line, with no reward.
    const Mission& mission = events->Mission();
    EXPECT_EQ(mission.station_start, "A");
    EXPECT_EQ(mission.station_finish, "D");
    EXPECT_EQ(mission.reward, 0);
    EXPECT_TRUE(mission.freeride);
    EXPECT_TRUE(mission.distance_before_station);
    EXPECT_EQ(events->StartNode(), Node("end0"));
    EXPECT_TRUE(events->not_stoped_at_station_yet);
    EXPECT_TRUE(money->gameObject()->activeSelf());
    EXPECT_EQ(money->label->text, "120");
    EXPECT_FALSE(timer->gameObject()->activeSelf());
}

TEST_F(GameEventsTest, FreeRideCoinsPerStation) {
    struct Case {
        const char* what;
        std::vector<Call> steps;
        int gold;
        const char* banner;
    };
    // Starting from 100, a stop gives 150 and a missed station 60. Skipping a sign and then
    // leaving the same station charges once, while the last row is charged at A and again at B:
    // 100 - 40 - 40 = 20.
    const Case cases[] = {
        {"a correct stop pays 50", {Stop("A"), Leave("A")}, 150, nullptr},
        {"an overrun costs 40, once", {Skip("A"), Skip("A"), Leave("A")}, 60, "Station Penalty"},
        {"leaving without a stop costs 40", {Leave("A")}, 60, "Station Penalty"},
        {"each station charges on its own", {Leave("A"), Skip("B"), Leave("B")}, 20, "Station Penalty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The banner is shared by all the runs, so it is hidden and its title cleared before each
        // row.
        penalty->gameObject()->SetActive(false);
        penalty->type_label->text.clear();
        StartFreeRide(100);
        Run(c.steps);
        EXPECT_EQ(StaticData::gold, c.gold);
        // The balance lives in three places, the static field, the saved preference and the label,
        // and a change has to reach all of them.
        EXPECT_EQ(platform::Prefs::GetInt("gold"), c.gold);
        EXPECT_EQ(money->label->text, std::to_string(c.gold));
        EXPECT_EQ(penalty->gameObject()->activeSelf(), c.banner != nullptr);
        if (c.banner) {
            EXPECT_EQ(penalty->type_label->text, c.banner);
            EXPECT_EQ(penalty->value_label->text, "40");
        }
        EXPECT_EQ(losses, 0);
    }
}

TEST_F(GameEventsTest, FreeRideWinsAtTheLastStation) {
    // At the last station a free ride wins by stopping or by driving through, unlike a plain
    // mission, which loses when the finish is left without a stop.
    for (const Report report : {R::Stop, R::Leave}) {
        StartFreeRide(100);
        Run({{report, "D"}});
        EXPECT_EQ(wins, 1);
        EXPECT_EQ(losses, 0);
    }
}

TEST_F(GameEventsTest, FreeRideOutOfCoinsLosesOneSecondLater) {
    // With 30 coins against a charge of 40, the balance stops at 0 instead of going to -10, and
    // the loss follows a second later.
    StartFreeRide(30);
    Run({Leave("A")});
    EXPECT_EQ(StaticData::gold, 0);
    StepSeconds(0.9);
    EXPECT_EQ(losses, 0);
    StepSeconds(0.2);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(controller->lose_text->text, "OUT OF COINS");
    // A stop at D would win a ride still going, so this shows that the loss is final.
    Run({Stop("D")});
    EXPECT_EQ(wins, 0);
}

TEST_F(GameEventsTest, FreeRideCoinsEarnedWithinTheSecondKeepTheRideGoing) {
    StartFreeRide(40);
    // This takes the balance to 0 and sets the delayed loss going. The 10 coins that follow arrive
    // before the second is up, so the loss must not come.
    events->AddGold(-40);
    events->AddGold(10);
    StepSeconds(2);
    EXPECT_EQ(losses, 0);
}

TEST_F(GameEventsTest, FreeRideStopWithNoCoinsPaysAndGoesOn) {
    // Starting with nothing is not a loss by itself: the stop lifts the balance from 0 to 50, and
    // the two seconds leave room for a delayed loss to show.
    StartFreeRide(0);
    Run({Stop("B")});
    StepSeconds(2);
    EXPECT_EQ(StaticData::gold, 50);
    EXPECT_EQ(losses, 0);
}

TEST_F(GameEventsTest, CoinsStayWithinZeroAndTheIntegerMaximum) {
    struct Case {
        int gold, val, after;
    };
    // Results are held to the range from 0 to INT_MAX: 10 - 40 gives 0, and 5 + INT_MIN gives 0.
    // INT_MAX - 10 + 50 does not fit in an int, and adding it plainly would be undefined
    // behaviour.
    for (const Case c : {Case{10, -40, 0}, Case{INT_MAX - 10, 50, INT_MAX}, Case{5, INT_MIN, 0}}) {
        StartMission(AToC());
        StaticData::gold = c.gold;
        events->AddGold(c.val);
        EXPECT_EQ(StaticData::gold, c.after) << c.gold << " + " << c.val;
    }
    // The last row left the balance at 0, and two seconds are longer than the wait that loses a
    // free ride.
    StepSeconds(2);
    EXPECT_EQ(losses, 0) << "no coins is no loss outside free ride";
}

TEST_F(GameEventsTest, AFreeRideStopOpensTheCabinAndLeavingClosesIt) {
    // The platform side decides which entry opens: with it on the right, the left markers must
    // stay hidden.
    stations[0]->platform_at_right = true;
    StartFreeRide(100);
    // Switched on by hand so that leaving the station has something to switch off.
    controller->getOutButton->gameObject()->SetActive(true);
    Run({Stop("A")});
    EXPECT_TRUE(events->onStation);
    EXPECT_TRUE(Shown(*cabin_door));
    EXPECT_TRUE(car->cabin->GetComponent<platform::MeshCollider>()->enabled());
    EXPECT_TRUE(Shown(*car->enterCabinRight));
    EXPECT_TRUE(Hidden(*car->enterCabinLeft));

    Run({Leave("A")});
    EXPECT_FALSE(events->onStation);
    EXPECT_FALSE(controller->getOutButton->gameObject()->activeSelf());
    EXPECT_FALSE(car->cabin->GetComponent<platform::MeshCollider>()->enabled());
    EXPECT_TRUE(Hidden(*car->enterCabinRight));
    EXPECT_TRUE(Hidden(*car->enterCabinLeft));
}

TEST_F(GameEventsTest, APassengerRideEndsAtItsStopWithoutTheStopReward) {
    StartFreeRide(100);
    controller->isPassenger = true;
    // Hidden first, so the stop itself has to bring the button back. A driver would be paid 50
    // here; the passenger's 100 coins stay as they are.
    controller->passengerButton->gameObject()->SetActive(false);
    Run({Stop("B")});
    EXPECT_EQ(StaticData::gold, 100);
    EXPECT_FALSE(controller->isPassenger);
    EXPECT_TRUE(controller->passengerButton->gameObject()->activeSelf());
}

TEST_F(GameEventsTest, AMissionStopKeepsTheCabinShut) {
    StartMission(AToC());
    // The same kind of stop opens the cabin in a free ride, so the run's type is what keeps it
    // shut.
    Run({Leave("A"), Stop("B")});
    EXPECT_TRUE(Hidden(*cabin_door));
    EXPECT_TRUE(Hidden(*car->enterCabinRight));
    EXPECT_TRUE(Hidden(*car->enterCabinLeft));
}

TEST_F(GameEventsTest, CabinEntryMarkers) {
    struct Case {
        const char* node;
        bool platform_at_right, on_station, enable, all;
        bool right, left;
    };
    // The flags are platform side, standing, enable and all, then the expected right and left
    // markers. In a tunnel, enable alone switches both. At B, a standing train with enable and all
    // off keeps the marker on the platform side, and a train that is not standing there gets
    // neither, even with enable on.
    for (const Case c : {
             Case{"tunnel", false, false, true, false, true, true},
             Case{"tunnel", false, false, false, false, false, false},
             Case{"B", false, true, true, true, true, true},
             Case{"B", true, true, false, false, true, false},
             Case{"B", false, true, false, false, false, true},
             Case{"B", true, false, true, false, false, false},
         }) {
        SCOPED_TRACE(std::string(c.node) + (c.on_station ? " standing" : "") + (c.all ? " all" : ""));
        StartMission(AToC());
        controller->node = Node(c.node);
        At("B")->platform_at_right = c.platform_at_right;
        events->onStation = c.on_station;
        events->DisableCabinEnter(c.enable, c.all);
        EXPECT_EQ(Shown(*car->enterCabinRight), c.right);
        EXPECT_EQ(Shown(*car->enterCabinLeft), c.left);
        // Checked besides Shown because a marker with only its renderer or only its collider off
        // would pass as not shown.
        EXPECT_EQ(Hidden(*car->enterCabinRight), !c.right);
        EXPECT_EQ(Hidden(*car->enterCabinLeft), !c.left);
    }
}

TEST_F(GameEventsTest, FreeRideHazardTimersRunOnlyWhileThePlayerDrives) {
    StartFreeRide(100);
    const float semaphore = events->time_to_next_semaphore;
    const float speed_limit = events->time_to_next_speed_limit;
    EXPECT_GE(semaphore, 70.0f);
    EXPECT_LT(semaphore, 110.0f);
    EXPECT_GE(speed_limit, 0.0f);
    EXPECT_LT(speed_limit, 70.0f);
    // Step moves the clock on without touching the countdowns, as the equality below requires. The
    // two OnUpdate calls then differ in isPassenger alone, so that flag is what holds the
    // countdown still.
    Step();
    controller->isPassenger = true;
    events->OnUpdate();
    EXPECT_EQ(events->time_to_next_semaphore, semaphore);
    controller->isPassenger = false;
    events->OnUpdate();
    EXPECT_LT(events->time_to_next_semaphore, semaphore);
}

}  // namespace
