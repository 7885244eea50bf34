#pragma once
#include <cstdint>
#include <memory>

#include "platform/gl/GlObject.h"
#include "platform/render/Mesh.h"

namespace platform {

// The GPU copy of one Mesh: interleaved position, normal and colour, 32-bit indices.
struct GpuMesh {
    GlObject vertex_array;
    GlObject vertices;
    GlObject indices;
    GLsizei index_count = 0;
    bool has_normals = false;  // without them the shader shades each triangle flat
    Bounds bounds;             // local, for culling
    uint32_t version = 0;
    std::weak_ptr<const Mesh> source;
    uint64_t last_used = 0;
};

}  // namespace platform
