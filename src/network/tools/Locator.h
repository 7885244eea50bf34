#pragma once
#include <memory>
#include <string>
#include <vector>

#include "network/RailData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"

namespace platform {
class Collider;
class NamedOperations;
class Transform;
}  // namespace platform

// The probe that turns rail geometry into way-points. It travels `locator_height` above the track,
// finds the surface with a downward ray and the two rails with sideways rays from just above it, keeps
// the point midway between the rails and steps on along the direction the track runs, until a
// measurement fails where the rail ends.
//
// Points are kept in the frame of the rail collider's parent, which for a segment template is the
// segment root: the frame SubwayNode reads its way-points in.
class Locator : public platform::Component {
public:
    // The collider being walked; replaced at the start of a walk when `auto_find_colider` is set.
    platform::Ref<platform::Collider> target;
    // The downward ray is twice this long, the search ray four times.
    float locator_height = 1.0f;
    // Lift above the surface for the side rays, so they skim the bed instead of grazing it; taken off
    // the midpoint again.
    float rails_height = 0.01f;
    // Length of each side ray.
    float width_between_rails = 5.0f;
    float step_distance = 1.0f;
    // Kept for the scene's shape; nothing reads it.
    platform::Vector3 corr_rotation{0.0f};
    // The record of the segment that owns the walked rail, found at the start of a walk; the probe
    // never writes into it (AutoGenerateWp does).
    std::shared_ptr<RailData> output;
    bool auto_find_colider = false;
    // Switches the probe's debug view; the engine has no debug-line view yet, so nothing draws it.
    bool draw = false;

    // One walk from the probe's current placement; the result stays in `points`. A rail collider that
    // lies inside no segment, or an automatic search that finds nothing, throws before any point is
    // taken.
    void GenerateWayPoints();
    // Copies of the last walk; the caller knows which track it was.
    std::vector<platform::Vector3> GetDirectionals() const;
    std::vector<platform::Vector3> GetRevers() const;
    // Editor buttons that store nothing: AutoGenerateWp writes the records.
    void SaveDirectWayPoints();
    void SaveReversWayPoints();

    // "Echo" starts the diagnosis routine.
    const platform::NamedOperations& Operations() const override;

private:
    // One centring measurement at the probe's placement: the midpoint between the rails in the frame of
    // the rail's parent. `err` lists every failed check, each message ending in two spaces, and is
    // empty when all pass.
    platform::Vector3 GetCenter(std::string& err);
    // Every second, the distances to whatever lies above, below, ahead and behind the probe.
    platform::Routine Echo();
    // The frame points are kept in: the rail collider's parent (null for a rail at the scene root).
    platform::Transform* Frame() const;

    std::vector<platform::Vector3> points;
};
