/*
 * Copies `material` on demand; assigning another one later makes the next call copy that one in
 * turn.
 */
#include "platform/render/MeshRenderer.h"

namespace platform {

Material& MeshRenderer::OwnMaterial() {
    if (!material || own_.lock() != material) {
        material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
        own_ = material;
    }
    return *material;
}

}  // namespace platform
