// Camera mounts and tunnel zones, the cabin model, the driving view's follow, dials, minimap, sounds
// and lights.
#include <gtest/gtest.h>

#include "driving/DrivingScene.h"

using namespace driving_test;

namespace {

class ViewsTest : public DrivingTest {
protected:
    void SetUp() override {
        DrivingTest::SetUp();
        // The run is started here, so the tests below must not start it again and can use the
        // cameras, the cabin and the player at once.
        StartRun();
        zone = GameObject::Create("TunnelZone");
        zone->tag = "LightOutTrigger";
        zone_collider = zone->AddComponent<platform::BoxCollider>();
        // The tests pass this collider to the player's trigger methods themselves, so the zone
        // needs no position on the track.
        zone_collider->isTrigger = true;
    }
    bool BodyShown() const { return car1->GetComponent<platform::MeshRenderer>()->enabled(); }
    bool CabinShown() const { return cabin->GetComponent<platform::MeshRenderer>()->enabled(); }
    bool CabinSolid() const { return cabin->GetComponent<platform::MeshCollider>()->enabled(); }

    GameObject* zone = nullptr;
    platform::BoxCollider* zone_collider = nullptr;
};

TEST_F(ViewsTest, ViewControlCyclesThroughEveryMount) {
    // -1 asks for the next mount. The view starts at 0, wraps from 3 back to 0, and the final 1
    // shows that the cycle can begin again.
    const std::vector<int> order = {1, 2, 3, 0, 1};
    for (int expected : order) {
        mc->SwapCamera(-1);
        EXPECT_EQ(mc->cam_pos_id(), expected);
        EXPECT_EQ(mc->camIsCabine(), expected == 1);
        EXPECT_EQ(mc->camId(), expected == 1 ? 1 : -1);
        // The driving view hangs on the controller itself and not on its entry in
        // camera_positions, so index 0 needs its own case.
        Transform* mount = expected == 0 ? mc->transform() : mc->camera_positions[expected].get();
        EXPECT_EQ(mc->cam->transform()->parent(), mount) << expected;
    }
}

TEST_F(ViewsTest, CabinViewShowsTheCabinInsteadOfTheBody) {
    EXPECT_FALSE(CabinShown()) << "put away when the car is created";
    EXPECT_FALSE(CabinSolid());
    // One of the cabin's child parts has a renderer of its own, which must be off as well; hiding
    // the parent's renderer does not hide it.
    EXPECT_FALSE(
        cabin->transform()->GetChild(3)->gameObject()->GetComponent<platform::MeshRenderer>()->enabled());

    mc->SwapCamera(1);
    EXPECT_FALSE(BodyShown());
    EXPECT_TRUE(CabinShown());
    EXPECT_TRUE(CabinSolid());
    // The camera must sit exactly on the mount, with no offset left from the view before.
    EXPECT_EQ(mc->cam->transform()->localPosition(), platform::vec3::zero);

    // Going from the cabin to mount 0 leaves the body hidden and the cabin shown. It takes an
    // outside mount such as 2 to swap them back.
    mc->SwapCamera(0);
    EXPECT_TRUE(CabinShown()) << "the driving view changes neither";

    mc->SwapCamera(2);
    EXPECT_TRUE(BodyShown());
    EXPECT_FALSE(CabinShown());
    EXPECT_FALSE(CabinSolid());
}

struct ZoneCase {
    // The number of mounts left after the list is cut; 3 leaves indexes 0 to 2.
    int mounts;
    int from;
    int expected;
};

class TunnelZone : public ViewsTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(TunnelZone, EnteringMovesOnOnlyFromMountTwo) {
    // The list is cut before the view is chosen, so the starting mount is valid and the move on
    // entering sees the shorter list.
    mc->camera_positions.resize(GetParam().mounts);
    mc->SwapCamera(GetParam().from);
    player->OnTriggerEnter(*zone_collider);
    EXPECT_TRUE(player->in_tunnel);
    EXPECT_EQ(mc->cam_pos_id(), GetParam().expected);

    // Both kinds of request are tried, the next mount and a mount by number, as either could get
    // round the lock.
    mc->SwapCamera(-1);
    mc->SwapCamera(0);
    EXPECT_EQ(mc->cam_pos_id(), GetParam().expected) << "no view changes inside a zone";

    player->OnTriggerExit(*zone_collider);
    EXPECT_FALSE(player->in_tunnel);
}

// Mounts 1 and 3 stay as they are. Mount 2 moves on to 3, or wraps to 0 when it is the last of
// three.
INSTANTIATE_TEST_SUITE_P(Table, TunnelZone,
                         ::testing::Values(ZoneCase{4, 1, 1}, ZoneCase{4, 3, 3}, ZoneCase{4, 2, 3},
                                           ZoneCase{3, 2, 0}));

TEST_F(ViewsTest, OnlyTaggedVolumesAreTunnelZones) {
    zone->tag = "Untagged";
    player->OnTriggerEnter(*zone_collider);
    EXPECT_FALSE(player->in_tunnel);
}

TEST_F(ViewsTest, StopInsideATunnelZoneKeepsTheViewButStillAddsTheStationMount) {
    player->in_tunnel = true;
    DriveInto(Node(2));
    HaltAt(kSignA - 1.0f);
    ASSERT_TRUE(mc->stop_on_station());
    EXPECT_EQ(mc->cam_pos_id(), 0);
    // The mount is added although the view cannot change, because departure takes one off again:
    // 4, 5, then 4. Skipping the addition would cost a normal mount on leaving.
    EXPECT_EQ(mc->camera_positions.size(), 5u);
    Drive(10.0f);
    Step();
    EXPECT_EQ(mc->camera_positions.size(), 4u);
}

TEST_F(ViewsTest, DepartureHidesTheCabinAFewFramesLater) {
    DriveInto(Node(2));
    HaltAt(kSignA - 1.0f);
    mc->SwapCamera(1);
    ASSERT_TRUE(CabinShown());
    Drive(10.0f);
    Step();
    EXPECT_EQ(mc->cam_pos_id(), 0);
    // The view is already back at mount 0, but that switch does not touch the cabin. Hiding it is
    // a separate, delayed action, done within the next four steps.
    EXPECT_TRUE(CabinShown());
    Step(4);
    EXPECT_FALSE(CabinShown());
    EXPECT_FALSE(CabinSolid());
}

TEST_F(ViewsTest, DrivingViewTurnsOnlyOutsideItsDeadBand) {
    Transform* camera = mc->cam->transform();
    mc->t2->SetRotation(platform::Math::Identity());
    mc->calculated_rotate_speed = 5.0f;
    // With the target heading at 0, being 4.5 degrees off is tolerated, while 6 degrees off below
    // makes the camera turn back.
    camera->SetEulerAngles({0.0f, 4.5f, 0.0f});
    mc->CameraUpdate();
    EXPECT_NEAR(camera->eulerAngles().y, 4.5f, 1e-3f);
    // The position follows the mount even while the rotation is held.
    EXPECT_EQ(camera->position(), mc->camera_positions[0]->position());

    camera->SetEulerAngles({0.0f, 6.0f, 0.0f});
    mc->CameraUpdate();
    EXPECT_LT(camera->eulerAngles().y, 6.0f);
}

TEST_F(ViewsTest, DialsShowSpeedAndAcceleration) {
    mc->prev_move_speed = 19.5f;
    mc->move_speed = 20.0f;
    mc->Mesurers();
    // Speed 20 reads 30 on the dial. The other needle shows the gain since the previous speed: 20
    // - 19.5 = 0.5, times 200, gives 100.
    EXPECT_FLOAT_EQ(mc->speedometre->Value(), 30.0f);
    EXPECT_FLOAT_EQ(mc->tahometre->Value(), 0.5f * 200.0f);

    // Without acceleration the needle sinks by max_speed_delta a step, and rests once at or below 1.
    mc->prev_move_speed = 20.0f;
    mc->Mesurers();
    // One step down from 100, so max_speed_delta is 1 here.
    EXPECT_FLOAT_EQ(mc->tahometre->Value(), 99.0f);
    mc->tahometre->SetValue(1.0f);
    mc->Mesurers();
    EXPECT_FLOAT_EQ(mc->tahometre->Value(), 1.0f);
}

TEST_F(ViewsTest, MinimapScrollsAndAnnouncesTheComingStation) {
    Minimap& strip = *mc->minmap;
    strip.station->anchoredPosition.y = 1.0f;
    mc->move_speed = 25.0f;
    mc->Mesurers();
    // At speed 25 the train covers 0.5 units in a step, and the strip's scale is 500 units: 1.0
    // becomes 0.999.
    EXPECT_FLOAT_EQ(strip.station->anchoredPosition.y, 1.0f - 0.5f / 500.0f);

    // Gone off the strip, with station A's node 200 units ahead.
    strip.station->anchoredPosition.y = -150.0f;
    mc->Mesurers();
    // The mark comes back at the far end, at 700 / 500 = 1.4, and its label takes the name of the
    // station ahead.
    EXPECT_FLOAT_EQ(strip.station->anchoredPosition.y, 700.0f / 500.0f);
    EXPECT_EQ(strip.label->text, "A");
}

TEST_F(ViewsTest, MinimapWaitsWhileTheNextNodeIsNoStation) {
    DriveInto(Node(2));
    // The mark is off the strip, as in the test above, but with no station ahead it gets no new
    // place and stays at -150.
    mc->minmap->station->anchoredPosition.y = -150.0f;
    mc->Mesurers();
    EXPECT_FLOAT_EQ(mc->minmap->station->anchoredPosition.y, -150.0f);
}

// The speed limit is strict: 8 is silent and 7.9 squeals. It goes by magnitude, so -5 squeals too,
// and 0.05 counts as standing. Throttle together with the brake keeps it silent.
struct BrakeSoundCase {
    float speed;
    float throttle;
    float brake;
    bool playing_before;
    bool playing_after;
};

class BrakeSound : public ViewsTest, public ::testing::WithParamInterface<BrakeSoundCase> {};

TEST_P(BrakeSound, SquealsOnlyWhenSlowAndBraking) {
    const BrakeSoundCase& c = GetParam();
    // Starting with the sound already on shows that Sounds also stops it, and does not merely
    // leave it unstarted.
    if (c.playing_before) mc->brakes_snd->Play();
    mc->move_speed = c.speed;
    mc->target_speed = c.throttle;
    mc->brake_speed = c.brake;
    mc->Sounds();
    EXPECT_EQ(mc->brakes_snd->isPlaying(), c.playing_after) << c.speed << " " << c.brake;
}

// Full brake is 80; the squeal belongs below 8 units/s.
INSTANTIATE_TEST_SUITE_P(
    Table, BrakeSound,
    ::testing::Values(BrakeSoundCase{40, 0, 80, false, false}, BrakeSoundCase{8, 0, 80, true, false},
                      BrakeSoundCase{7.9f, 0, 80, false, true}, BrakeSoundCase{5, 0, 8, false, true},
                      BrakeSoundCase{5, 0, 0, true, false}, BrakeSoundCase{5, 30, 30, true, false},
                      BrakeSoundCase{-5, 0, 40, false, true}, BrakeSoundCase{0.05f, 0, 80, true, false}));

TEST_F(ViewsTest, BrakeSquealGrowsWithTheBrake) {
    mc->move_speed = 5.0f;
    // Starting from 0 means that even the lightest brake, 8, must be audible.
    float last = 0.0f;
    for (float brake : {8.0f, 40.0f, 80.0f}) {
        mc->brake_speed = brake;
        mc->Sounds();
        EXPECT_GT(mc->brakes_snd->volume, last) << brake;
        last = mc->brakes_snd->volume;
    }
    EXPECT_LE(last, 1.0f);
}

TEST_F(ViewsTest, RunningSoundFollowsTheSpeed) {
    // 45 and 90 fit a pitch of 0.5 + speed / 180. At 10 that would give about 0.56, but 0.6 is
    // expected, so the pitch does not sink that far at low speed.
    for (auto [speed, volume, pitch] :
         {std::tuple{10.0f, 1.0f, 0.6f}, {45.0f, 1.0f, 0.75f}, {90.0f, 1.0f, 1.0f}}) {
        mc->move_speed = speed;
        mc->Sounds();
        EXPECT_FLOAT_EQ(mc->train_snd->volume, volume) << speed;
        EXPECT_FLOAT_EQ(mc->train_snd->pitch, pitch) << speed;
    }
    // A crawl this slow counts as standing, so the running sound goes silent rather than just low.
    mc->move_speed = 0.05f;
    mc->Sounds();
    EXPECT_FLOAT_EQ(mc->train_snd->volume, 0.0f);
}

TEST_F(ViewsTest, LightsToggleTogether) {
    // The lights are on when a run starts, so the first call turns them off and the second on
    // again.
    mc->Lights();
    EXPECT_FALSE(mc->lights_on());
    for (const auto& light : mc->lights) EXPECT_FALSE(light->enabled());
    mc->Lights();
    for (const auto& light : mc->lights) EXPECT_TRUE(light->enabled());
}

}  // namespace
