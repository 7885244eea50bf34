#pragma once
#include <string>

#include "content/segments/SegmentKit.h"
#include "content/segments/SegmentStyle.h"
#include "content/segments/TrackPath.h"
#include "platform/render/MeshBuilder.h"

// A segment's model while its template is being made. Everything lit goes into one mesh and
// everything that glows into another, so a clone draws with two renderers however detailed it is.
class ModelDraft {
public:
    explicit ModelDraft(const SegmentStyle& style);

    const SegmentStyle& style;
    platform::MeshBuilder surface{"Surface"};
    platform::MeshBuilder glow{"Lamps"};

    // A box given in `frame`'s axes.
    static void Box(platform::MeshBuilder& into, const TrackPath::Pose& frame, const platform::Vector3& size,
                    const platform::Color& color, const platform::Vector3& center = platform::vec3::zero);
    // A repeatable value in [0, 1) for scattering scenery: a template always looks the same, and the
    // game's seeded random numbers are left alone.
    static float Scatter(int index, int salt);
    void Light(SegmentKit& kit, const platform::Vector3& position, float range, float intensity = 1.2f) const;
    // Hands both meshes to `kit` as its renderers.
    void MoveInto(SegmentKit& kit);
};
