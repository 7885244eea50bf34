#pragma once
#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

// Base of the components the window backend draws: while enabled on an active object the component
// is listed in its world's RenderRegistry under its own type. A subclass that overrides OnEnable or
// OnDisable calls these as well, or the window never sees it.
template <class Self>
class RenderComponent : public Component {
public:
    void OnEnable() override { Registry().Add(static_cast<Self*>(this), registry_slot_); }
    void OnDisable() override { Registry().Remove(static_cast<Self*>(this), registry_slot_); }

private:
    RenderRegistry& Registry() const { return gameObject()->world().template Service<RenderRegistry>(); }

    // Where the registry's list holds this component while it is listed.
    size_t registry_slot_ = 0;
};

}  // namespace platform
