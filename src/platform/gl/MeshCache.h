#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gl/GpuMesh.h"
#include "platform/render/Mesh.h"

namespace platform {

// Uploads each Mesh once and again only when its version changes. Entries are keyed by the mesh's
// address and also hold it weakly, so a new mesh that reuses a freed address is never drawn with the
// old geometry; copies of meshes that are gone or unused for a while are freed.
class MeshCache {
public:
    static constexpr uint64_t kUnusedFrames = 600;

    // Null for a mesh with nothing to draw.
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh, uint64_t frame);
    void Evict(uint64_t frame);
    size_t size() const { return entries_.size(); }

private:
    void Upload(const Mesh& mesh, GpuMesh& gpu);

    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> entries_;
    std::vector<float> staging_;
};

}  // namespace platform
