/*
 * Smooths stepped motion for drawing: a fixed-step hook fills each entry's two poses, and
 * DrawBlended overwrites the live local transforms with a blend, then restores them. Its two loops
 * pair entries by index, so `draw` must not add or remove any.
 */
#include "platform/render/PoseHistory.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

PoseHistory::PoseHistory(World& world) {
    // The hook captures a bare `this`, so this object must stay at its address while the world
    // runs steps.
    world.AddFixedStepHook([this] { Record(); });
}

void PoseHistory::Add(Transform& transform) {
    entries_.push_back({&transform, {}, {}, false});
}

void PoseHistory::Remove(const Transform& transform) {
    std::erase_if(entries_, [&](const Entry& e) { return !e.transform || e.transform.get() == &transform; });
}

PoseHistory::Pose PoseHistory::Now(const Transform& transform) {
    return {transform.localPosition(), transform.localRotation(), transform.parent()};
}

void PoseHistory::Record() {
    for (Entry& entry : entries_) {
        if (!entry.transform) continue;
        const Pose now = Now(*entry.transform);
        const bool continues = entry.recorded && now.parent == entry.last.parent &&
                               Math::Distance(now.position, entry.last.position) <= kJump;
        // Equal poses make any blend stand still: a step from x = 0 to 6 exceeds kJump and draws
        // at 6, while 0 to 4 draws at 2 for alpha 0.5.
        entry.before = continues ? entry.last : now;
        entry.last = now;
        entry.recorded = true;
    }
}

void PoseHistory::DrawBlended(float alpha, const std::function<void()>& draw) {
    std::vector<Pose> drawn_over;
    drawn_over.reserve(entries_.size());
    for (Entry& entry : entries_) {
        if (!entry.transform) {
            // An empty pose keeps the indices in line with `entries_` for the restoring loop.
            drawn_over.push_back({});
            continue;
        }
        Transform& t = *entry.transform;
        const Pose now = Now(t);
        drawn_over.push_back(now);
        if (!entry.recorded || now.parent != entry.last.parent) continue;
        // Position and rotation are tested apart, so turning an object after the step leaves its
        // position blending.
        if (now.position == entry.last.position)
            t.SetLocalPosition(glm::mix(entry.before.position, entry.last.position, alpha));
        if (now.rotation == entry.last.rotation)
            t.SetLocalRotation(Math::Slerp(entry.before.rotation, entry.last.rotation, alpha));
    }
    draw();
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].transform) continue;
        entries_[i].transform->SetLocalPosition(drawn_over[i].position);
        entries_[i].transform->SetLocalRotation(drawn_over[i].rotation);
    }
}

float PoseHistory::Alpha(const World& world) {
    const TimeState& time = world.time();
    if (time.fixed_delta_time <= 0.0f) return 1.0f;
    // With 0.005 s accumulated of a 0.02 s step this gives 0.25.
    return std::clamp(static_cast<float>(time.fixed_accumulator / time.fixed_delta_time), 0.0f, 1.0f);
}

}  // namespace platform
