#include "platform/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

#include "platform/core/World.h"
#include "platform/render/RenderRegistry.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

// dynamic_cast<T*> for the walk below. dynamic_cast compares type names, several times for every
// component of the interface every frame; its answer depends on the component's type alone, so it
// is worked out once per type.
template <class T>
T* As(Component& component) {
    struct Known {
        const std::type_info* type;
        bool is;
    };
    // Interfaces are made of a handful of component types; past the table's end, answers are worked
    // out afresh each time. Per thread, not per run: the answers are the same in every world, and
    // worlds on other threads fill tables of their own.
    thread_local std::array<Known, 64> known;
    thread_local size_t known_count = 0;
    const std::type_info* type = &typeid(component);
    for (size_t i = 0; i < known_count; ++i)
        if (known[i].type == type) return known[i].is ? static_cast<T*>(&component) : nullptr;
    T* cast = dynamic_cast<T*>(&component);
    if (known_count < known.size()) known[known_count++] = {type, cast != nullptr};
    return cast;
}

// The first live T on `object`, as GetComponent<T> finds it.
template <class T>
T* First(const GameObject& object) {
    for (const auto& component : object.components())
        if (T* t = As<T>(*component); t && t->IsAlive()) return t;
    return nullptr;
}

// What the enabled canvas groups on `object` make of the effect reaching it. The component list is
// read in place: GetComponents would copy it for every object, every frame.
CanvasGroup::Effect UnderGroupsOf(const GameObject& object, CanvasGroup::Effect effect) {
    for (const auto& component : object.components())
        if (const auto* group = As<CanvasGroup>(*component); group && group->IsAlive() && group->enabled())
            effect = effect.Under(*group);
    return effect;
}

void VisitBranch(const Transform& node, CanvasGroup::Effect effect, bool is_root,
                 const Canvas::GraphicVisitor& visit) {
    const GameObject& object = *node.gameObject();
    if (!object.activeInHierarchy()) return;
    if (!is_root)
        if (const Canvas* nested = First<Canvas>(object); nested && !nested->enabled()) return;
    effect = UnderGroupsOf(object, effect);
    for (const auto& component : object.components())
        if (Graphic* graphic = As<Graphic>(*component); graphic && graphic->IsAlive() && graphic->enabled())
            visit(*graphic, effect);
    for (const Transform* child : node.children()) VisitBranch(*child, effect, false, visit);
}

}  // namespace

float Canvas::ScaleFactorFor(float screen_width, float screen_height) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    screen_height -= reservedTop;
    if (screen_width <= 0.0f || screen_height <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    // Interpolating the logarithms keeps the match symmetric: a screen twice as wide and half as high
    // as the reference scales by 1 at a match of 0.5.
    const float by_width = std::log2(screen_width / referenceResolution.x);
    const float by_height = std::log2(screen_height / referenceResolution.y);
    float scale = std::exp2(Math::Lerp(by_width, by_height, matchWidthOrHeight));
    if (minimumSize.x > 0.0f) scale = std::min(scale, screen_width / minimumSize.x);
    if (minimumSize.y > 0.0f) scale = std::min(scale, screen_height / minimumSize.y);
    return scale;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const GameObject* o = gameObject()->ParentObject(); o; o = o->ParentObject())
        if (Canvas* above = First<Canvas>(*o)) root = above;
    return root;
}

void Canvas::VisitGraphics(const GraphicVisitor& visit) const {
    CanvasGroup::Effect above;
    for (const GameObject* o = gameObject()->ParentObject(); o; o = o->ParentObject())
        above = UnderGroupsOf(*o, above);
    VisitBranch(*transform(), above, true, visit);
}

const std::vector<Canvas*>& Canvas::RootCanvasesBackToFront(const World& world) {
    // Per thread: scratch that lives until the next call, whichever world that is for.
    thread_local std::vector<Canvas*> roots;
    roots.clear();
    const RenderRegistry* registry = world.FindService<RenderRegistry>();
    if (!registry) return roots;
    // The registry lists canvases in the order they were switched on; inserting each after its
    // equals sorts them stably with no scratch buffer (std::stable_sort allocates one every call).
    const auto before = [](int order, const Canvas* canvas) { return order < canvas->sortingOrder; };
    for (Canvas* canvas : registry->All<Canvas>())
        if (canvas->isRootCanvas())
            roots.insert(std::upper_bound(roots.begin(), roots.end(), canvas->sortingOrder, before), canvas);
    return roots;
}

}  // namespace platform
