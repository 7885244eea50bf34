/*
 * Gathers a segment's geometry in two mesh builders, lit and glowing, and adds the finished meshes
 * to a kit, while lamps go to the kit directly.
 */
#include "content/segments/ModelDraft.h"

#include <cstdint>

ModelDraft::ModelDraft(const SegmentStyle& style_) : style(style_) {}

void ModelDraft::Box(platform::MeshBuilder& into, const TrackPath::Pose& frame, const platform::Vector3& size,
                     const platform::Color& color, const platform::Vector3& center) {
    into.SetTransform(frame.Matrix());
    into.Box(size, color, center);
    // The builder keeps its transform, so without this reset later shapes would land in `frame`
    // too.
    into.SetTransform(platform::Matrix4x4(1.0f));
}

float ModelDraft::Scatter(int index, int salt) {
    uint32_t h = static_cast<uint32_t>(index) * 0x9E3779B1u ^ static_cast<uint32_t>(salt) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Keeps 24 bits, which a float holds exactly; the largest result is 16777215/16777216, still
    // below 1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

void ModelDraft::Light(SegmentKit& kit, const platform::Vector3& position, float range,
                       float intensity) const {
    kit.lamps.push_back({position, style.light, range, intensity});
}

void ModelDraft::MoveInto(SegmentKit& kit) {
    kit.parts.push_back({"Surface", surface.Build(), style.surface});
    kit.parts.push_back({"Lamps", glow.Build(), style.glow});
}
