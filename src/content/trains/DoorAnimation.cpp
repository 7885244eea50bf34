/*
 * Builds one shared state table for a car's doors and poses the leaves from it. Each moving state
 * drives a single side through PoseSide, which places the leaves by LeafPosition; closing plays
 * the opening curve backwards. A state's name carries how the other side stands, since its pose
 * moves only its own side.
 */
#include "content/trains/DoorAnimation.h"

#include <string>

#include "content/trains/CarLayout.h"
#include "platform/core/GameObject.h"

using platform::Animator;

namespace {

// A plug door first steps out of the side, then slides along it.
constexpr float kPlugOut = 0.05f;
constexpr float kPlugPart = 0.15f;
constexpr float kSlide = 0.62f;

const char* SideName(int group) {
    return group == DoorAnimation::kRightGroup ? "Right" : "Left";
}

// A state moves one side; its name also says how the other side stands, which the next trigger of
// that other side needs to know.
std::string StateName(int mover, bool opening, bool other_open) {
    // States and transitions both take their names from here, so they match: the right side
    // opening beside an open left gives "Right opening, Left open". Using 1 - mover needs the
    // groups to be 0 and 1.
    std::string name = std::string(SideName(mover)) + (opening ? " opening" : " closing");
    if (other_open) name += std::string(", ") + SideName(1 - mover) + " open";
    return name;
}

constexpr const char* kShut = "Shut";

}  // namespace

std::shared_ptr<const Animator::Controller> DoorAnimation::Controller() {
    static const std::shared_ptr<const Animator::Controller> table = [] {
        auto controller = std::make_shared<Animator::Controller>("Doors");
        controller->AddState({.name = kShut, .length = 0.0f});
        for (int mover : {kRightGroup, kLeftGroup})
            for (bool opening : {true, false})
                for (bool other_open : {false, true})
                    controller->AddState({.name = StateName(mover, opening, other_open),
                                          .length = kSeconds,
                                          .pose = [mover, opening](platform::GameObject& root, float t) {
                                              // The group number doubles as the child index, so
                                              // the right side has to be the first child.
                                              PoseSide(*root.transform()->GetChild(mover),
                                                       opening ? t : 1.0f - t);
                                          }});

        // From every way the two sides can stand, a side's trigger turns that side round.
        auto leave = [&](const std::string& from, bool right_open, bool left_open) {
            controller->AddTransition({.from = from,
                                       .to = StateName(kRightGroup, !right_open, left_open),
                                       .trigger = SideName(kRightGroup),
                                       .at_end = true});
            controller->AddTransition({.from = from,
                                       .to = StateName(kLeftGroup, !left_open, right_open),
                                       .trigger = SideName(kLeftGroup),
                                       .at_end = true});
        };
        // Nothing leads back to this state. Once a side has moved, a car with both sides shut
        // rests in a closing state.
        leave(kShut, false, false);
        for (int mover : {kRightGroup, kLeftGroup})
            for (bool opening : {true, false})
                for (bool other_open : {false, true}) {
                    // The mover ends as its direction says and the other side keeps its stance.
                    // From "Right opening", the trigger "Left" therefore leads to "Left opening,
                    // Right open".
                    const bool right_open = mover == kRightGroup ? opening : other_open;
                    const bool left_open = mover == kLeftGroup ? opening : other_open;
                    leave(StateName(mover, opening, other_open), right_open, left_open);
                }
        return controller;
    }();
    return table;
}

void DoorAnimation::PoseSide(platform::Transform& side, float open) {
    for (platform::Transform* door : side.children())
        for (int leaf = 0; leaf < 2 && leaf < door->childCount(); ++leaf)
            door->GetChild(leaf)->SetLocalPosition(LeafPosition(leaf, open));
}

platform::Vector3 DoorAnimation::LeafPosition(int leaf, float open) {
    const float out = kPlugOut * platform::Math::Clamp01(open / kPlugPart);
    // Stays 0 until the step outward is complete, so the leaf does not slide while still in the
    // side. At open = 0.575, s is 0.5 and the leaf has slid 0.31.
    const float s = platform::Math::Clamp01((open - kPlugPart) / (1.0f - kPlugPart));
    const float slide = s * s * (3.0f - 2.0f * s);
    const float side = leaf == 0 ? -1.0f : 1.0f;
    // Shut leaves are centred a quarter of the door's width, 0.325, either side of the middle, so
    // two half-width leaves meet there. Fully open, the centres stand at 0.945.
    return {side * (0.25f * CarLayout::kDoorWidth + kSlide * slide), CarLayout::kBoardingLift, out};
}
