#pragma once
#include <array>
#include <utility>
#include <vector>

// Measures every car of every model shares, in the car's own frame: the origin is the front coupling
// on the track centre at rail height, +Z points forward, and the body hangs back along -Z. The car
// behind is coupled `kPitch` back, so cars stand one pitch apart whatever their looks.
class CarLayout {
public:
    static constexpr float kPitch = 19.0f;
    // The body's ends leave a gap between coupled cars for the gangway bellows.
    static constexpr float kBodyFront = -0.15f;
    static constexpr float kBodyRear = -18.85f;
    static constexpr float kFloor = 1.1f;
    static constexpr float kHalfWidth = 1.35f;
    // The door leaves run just outside the body side.
    static constexpr float kDoorSide = 1.4f;
    static constexpr float kDoorWidth = 1.3f;
    static constexpr float kDoorHeight = 1.95f;
    static constexpr int kDoorsPerSide = 4;
    // Boarding passengers walk one unit above a door's point, so the point sits that far below the
    // sill and their walk stays level with the platform.
    static constexpr float kBoardingLift = 1.0f;
    // Where the inside walls stand, a little within the body.
    static constexpr float kInnerHalfWidth = 1.25f;
    static constexpr float kCeiling = 2.85f;
    // The saloon's end walls stand this far inside the body's rear and the saloon's front.
    static constexpr float kSaloonRearInset = 0.1f;
    static constexpr float kSaloonFrontInset = 0.05f;
    // Benches run along the side walls between the doors, this deep and with their seats this high.
    static constexpr float kBenchDepth = 0.45f;
    static constexpr float kBenchHeight = 0.47f;

    // Door centres (z) spread evenly over the passenger part of a car, from `saloon_front` back to the
    // body's rear, front door first.
    static std::array<float, kDoorsPerSide> DoorCentres(float saloon_front);
    // The z spans (rear end first) of the benches of a saloon beginning at `saloon_front`.
    static std::vector<std::pair<float, float>> BenchSpans(float saloon_front);
};
