#pragma once
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/RenderComponent.h"

namespace platform {

// Draws the MeshFilter of its object with `material`. Game code shows and hides bodies by switching
// renderers (SetEnabled) rather than making or destroying them during a run.
class MeshRenderer : public RenderComponent<MeshRenderer> {
public:
    std::shared_ptr<Material> material;

    // The material for this renderer alone: the first call replaces a shared `material` by a copy of
    // it (or by a fresh white material when none is set), later calls return that copy. A signal
    // changes its own lamp this way without lighting every other signal that shares the asset.
    Material& OwnMaterial();

private:
    // Weak, so a copy that was replaced and freed can never be mistaken for a later material.
    std::weak_ptr<Material> own_;
};

}  // namespace platform
