// The walk a passenger's body plays: limbs swing while it walks, harder the faster it goes, and rest
// when it stands.
#include "content/passengers/PassengerWalk.h"

#include <gtest/gtest.h>

#include "content/passengers/PassengerBodies.h"
#include "passengers/Passenger.h"
#include "platform/core/GameObject.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class PassengerWalkTest : public WorldTest {
protected:
    // Both walkers get the same front model and the same path, which leaves speed as the only
    // difference between them. The walker does not set off here; the test calls Go().
    Passenger& Walker(float speed) {
        auto* man = GameObject::Create("passenger")->AddComponent<Passenger>();
        man->target = GameObject::Create("target")->transform();
        man->Init(*PassengerBodies::Models().front(), PassengerWalk::Controller());
        man->speed = speed;
        man->waypoints = {{0.0f, 0.0f, 100.0f}, {0.0f, 0.0f, 102.0f}};
        return *man;
    }
    // The angle from the unrotated pose has no sign, so it tells how far a limb has swung but not
    // which way.
    static float Swing(const Passenger& man, const char* limb) {
        return Math::Angle(Math::Identity(), man.passanger->Find(limb)->localRotation());
    }
};

TEST_F(PassengerWalkTest, LimbsSwingWithTheWalkingSpeedAndRestStanding) {
    Passenger& slow = Walker(0.4f);
    Passenger& fast = Walker(0.8f);
    slow.Go();
    fast.Go();
    // Both walkers take the same number of steps, so their swings are compared at the same moment.
    // The speeds are 0.8 and 0.4, hence the expected ratio of 2.
    Step(12);

    for (const char* limb : {PassengerWalk::kLeftLeg, PassengerWalk::kRightLeg, PassengerWalk::kLeftArm,
                             PassengerWalk::kRightArm}) {
        SCOPED_TRACE(limb);
        EXPECT_GT(Swing(slow, limb), 1.0f);
        EXPECT_NEAR(Swing(fast, limb) / Swing(slow, limb), 2.0f, 0.05f);
    }
    // A leg swings one way while its arm swings the other.
    const Passenger& man = fast;
    // Turning the down vector by the limb's rotation gives the direction it points in. Opposite
    // swings have z of opposite sign, so the product is negative; a limb at rest would give 0 and
    // fail.
    const Vector3 leg = man.passanger->Find(PassengerWalk::kLeftLeg)->localRotation() * vec3::down;
    const Vector3 arm = man.passanger->Find(PassengerWalk::kLeftArm)->localRotation() * vec3::down;
    EXPECT_LT(leg.z * arm.z, 0.0f);

    fast.SetGoing(false);
    Step(2);
    for (const char* limb : {PassengerWalk::kLeftLeg, PassengerWalk::kRightArm})
        EXPECT_NEAR(Swing(fast, limb), 0.0f, 1e-3f) << limb;
}

}  // namespace
