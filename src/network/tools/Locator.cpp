/*
 * Walks a rail by repeated measuring: each step finds the midpoint between the rails, stores it,
 * turns the probe along the last stretch and moves it one step on. During the walk the probe hangs
 * under the rail's parent, so its local placement and the stored points share one frame;
 * afterwards it returns to its former parent. The walk ends at the first failed measurement after
 * the starting one, or at the step limit.
 */
#include "network/tools/Locator.h"

#include <stdexcept>

#include "network/SubwayNode.h"
#include "network/tools/NumberText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NamedOperations.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

using platform::Physics;
using platform::RaycastHit;
using platform::Vector3;
namespace vec3 = platform::vec3;

namespace {

// A rail that never ends (a closed loop) stops here, 10001 points in.
constexpr int kMaxSteps = 10000;

// The engine reports a missed ray at distance 0 and point zero, which would pass the length test and
// drag the midpoint towards the origin; a side ray that finds no rail fails like one that finds it
// out of reach.
Vector3 SideHit(const Vector3& from, const Vector3& direction, float length, const char* failure,
                std::string& err) {
    RaycastHit hit;
    // A hit at exactly `length` counts as a failure too; the message is appended, so both sides
    // can be reported together.
    if (!Physics::Raycast(from, direction, length, hit) || !(hit.distance < length)) err += failure;
    return hit.point;
}

// "({0}) {1}": the step and what failed there.
std::string StepFailure(int step, const std::string& err) {
    std::string line = "(";
    line += std::to_string(step);
    line += ") ";
    return line += err;
}

}  // namespace

void Locator::GenerateWayPoints() {
    platform::Log::Info("GENERATE");
    points.clear();
    draw = false;
    // Remembered because the walk moves the probe under another parent; callers that place it by
    // local values rely on finding it back here.
    platform::Transform* const home = transform()->parent();
    int i = 1;

    // With the search off, `target` stays as set beforehand, and GetCenter then accepts only hits
    // on that object.
    if (auto_find_colider) {
        RaycastHit hit;
        Physics::Raycast(transform()->position(), vec3::down, 4.0f * locator_height, hit);
        // A miss leaves this empty, replacing the collider of an earlier walk, so an old rail is
        // not walked by mistake.
        target = hit.collider;
        if (!target)
            throw std::runtime_error("Locator: no rail collider below " + gameObject()->Path() + " to walk");
    }
    platform::Log::Info(target->gameObject()->name);
    const SubwayNode* owner = target->GetComponentInParent<SubwayNode>();
    if (!owner)
        throw std::runtime_error("Locator: rail collider " + target->gameObject()->Path() +
                                 " lies inside no segment");
    // Must come before the first measurement: the loop sets local positions from points given in
    // this frame. The world placement is kept, so the probe does not jump.
    transform()->SetParent(Frame(), true);
    output = owner->data;

    std::string err;
    // Stored ahead of the loop so that the first turn has a `points[0]` to measure its direction
    // from.
    points.push_back(GetCenter(err));
    transform()->Translate(vec3::forward * step_distance, platform::Space::Self);
    for (;;) {
        const Vector3 center = GetCenter(err);
        if (!err.empty()) {
            platform::Log::Info(StepFailure(i, err));
            break;
        }
        // After this push the new point is `points[i]` and the one before it `points[i - 1]`. With
        // points (0,0,0) and (0,0,1), height 1 and step 1, the probe goes to (0,1,1), faces +z and
        // moves on to (0,1,2).
        points.push_back(center);
        // Turning along the last step is what lets the probe follow curves.
        transform()->SetLocalPosition(center + vec3::up * locator_height);
        transform()->SetLocalRotation(platform::Math::LookRotation(center - points[i - 1], vec3::up));
        transform()->Translate(vec3::forward * step_distance, platform::Space::Self);
        if (++i > kMaxSteps) {
            platform::Log::Error("Overflow");
            break;
        }
    }
    // `i` equals the number of stored points on both exits: a failed step has stored nothing, and
    // the overflow exit has already counted its last point.
    platform::Log::Info("Found " + std::to_string(i) + " points");
    transform()->SetParent(home, true);
    draw = true;
}

std::vector<Vector3> Locator::GetDirectionals() const {
    return points;
}

std::vector<Vector3> Locator::GetRevers() const {
    return points;
}

void Locator::SaveDirectWayPoints() {}

void Locator::SaveReversWayPoints() {}

const platform::NamedOperations& Locator::Operations() const {
    // Built on the first call and shared by all probes.
    static const auto ops = platform::NamedOperations().AddRoutine("Echo", &Locator::Echo);
    return ops;
}

Vector3 Locator::GetCenter(std::string& err) {
    err.clear();
    const float fall = 2.0f * locator_height;
    RaycastHit down;
    Physics::Raycast(transform()->position(), vec3::down, fall, down);
    const Vector3 lifted = down.point + vec3::up * rails_height;
    if (!(down.distance < fall)) err += "Fall distance fail;  ";
    // A missed ray reads as distance 0 and passes the fall test above, so this check is what
    // reports it.
    if (!down.collider)
        err += "No collider;  ";
    else if (!auto_find_colider && down.collider->gameObject() != target->gameObject())
        err += "Wrong collider;  ";
    const Vector3 side = transform()->right();
    const Vector3 right =
        SideHit(lifted, side, width_between_rails, "Width between rails (right) fail;  ", err);
    const Vector3 left =
        SideHit(lifted, -side, width_between_rails, "Width between rails (left) fail;  ", err);
    // Rails hit at x = 1 and x = 4 give x = 2.5. Both hits lie `rails_height` above the surface,
    // so taking it off brings the point back down to the bed.
    const Vector3 middle = (left + right) * 0.5f - vec3::up * rails_height;
    platform::Transform* frame = Frame();
    return frame ? frame->InverseTransformPoint(middle) : middle;
}

platform::Routine Locator::Echo() {
    const std::pair<const char*, Vector3> rays[] = {
        {"UP: ", vec3::up}, {"down: ", vec3::down}, {"forward: ", vec3::forward}, {"back: ", vec3::back}};
    for (;;) {
        co_await platform::WaitForSeconds(1.0f);
        std::string line;
        for (const auto& [label, direction] : rays) {
            RaycastHit hit;
            // Nothing within 100 units prints as 0, the distance of a missed ray.
            Physics::Raycast(transform()->position(), direction, 100.0f, hit);
            line += label + NumberText(hit.distance) + "   ";
        }
        platform::Log::Info(line);
    }
}

platform::Transform* Locator::Frame() const {
    return target->transform()->parent();
}
