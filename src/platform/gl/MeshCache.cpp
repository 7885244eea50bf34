/*
 * Keeps vertex and index buffers on the GPU in step with the meshes that are drawn. Get finds or
 * makes the entry for a mesh, has Upload refill it when the mesh or its version differs, and
 * stamps it with the frame. Evict uses that stamp and the weak reference to drop entries, which
 * frees their GL objects and ends the life of pointers Get returned.
 */
#include "platform/gl/MeshCache.h"

namespace platform {

namespace {
constexpr int kFloatsPerVertex = 10;  // position 3, normal 3, colour 4
}  // namespace

const GpuMesh* MeshCache::Get(const std::shared_ptr<Mesh>& mesh, uint64_t frame) {
    if (!mesh || mesh->indices.empty() || mesh->vertices.empty()) return nullptr;
    // Meshes with nothing to draw have returned already, so no null entry is left for Evict to
    // dereference. The GpuMesh sits behind a unique_ptr, so its address survives a rehash when
    // other meshes are added.
    std::unique_ptr<GpuMesh>& slot = entries_[mesh.get()];
    if (!slot || slot->source.lock() != mesh) {
        slot = std::make_unique<GpuMesh>();
        slot->source = mesh;
        Upload(*mesh, *slot);
    } else if (slot->version != mesh->version) {
        Upload(*mesh, *slot);
    }
    slot->last_used = frame;
    return slot.get();
}

void MeshCache::Evict(uint64_t frame) {
    std::erase_if(entries_, [frame](const auto& entry) {
        const GpuMesh& gpu = *entry.second;
        // A copy last used in frame 100 is kept through frame 700 and dropped at 701. The
        // subtraction is unsigned, so frame must not be behind last_used.
        return gpu.source.expired() || frame - gpu.last_used > kUnusedFrames;
    });
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    const size_t n = mesh.vertices.size();
    // An array whose length differs from the vertices counts as absent: normals become zero and
    // the mesh is marked for flat shading, colours become white, which leaves the material's
    // colour unchanged.
    const bool has_normals = mesh.normals.size() == n;
    const bool has_colors = mesh.colors.size() == n;
    staging_.resize(n * kFloatsPerVertex);
    float* out = staging_.data();
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = mesh.vertices[i];
        const Vector3 normal = has_normals ? mesh.normals[i] : Vector3(0.0f);
        const Color color = has_colors ? mesh.colors[i] : Color::white();
        const float v[kFloatsPerVertex] = {p.x,      p.y,     p.z,     normal.x, normal.y,
                                           normal.z, color.r, color.g, color.b,  color.a};
        for (float f : v) *out++ = f;
    }

    if (!gpu.vertex_array) {
        gpu.vertex_array = GlObject::Make(GlObject::Kind::VertexArray);
        gpu.vertices = GlObject::Make(GlObject::Kind::Buffer);
        gpu.indices = GlObject::Make(GlObject::Kind::Buffer);
    }
    // The vertex array records the attribute pointers and the index buffer binding, so it must be
    // bound before them and released before other code binds an index buffer.
    glBindVertexArray(gpu.vertex_array.id());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(float)), staging_.data(),
                 GL_STATIC_DRAW);
    // One vertex takes 40 bytes, with the normal at byte 12 and the colour at 24; locations 0, 1
    // and 2 match the vertex shader's layout.
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    const auto offset = [](int floats) { return reinterpret_cast<const void*>(floats * sizeof(float)); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, offset(3));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, offset(6));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);

    gpu.index_count = static_cast<GLsizei>(mesh.indices.size());
    gpu.has_normals = has_normals;
    gpu.bounds = mesh.ComputeBounds();
    gpu.version = mesh.version;
}

}  // namespace platform
