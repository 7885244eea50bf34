#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

void VisitBranch(const Transform& node, CanvasGroup::Effect effect, bool is_root,
                 const Canvas::GraphicVisitor& visit) {
    const GameObject& object = *node.gameObject();
    if (!object.activeInHierarchy()) return;
    if (!is_root)
        if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) return;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
        if (group->enabled()) effect = effect.Under(*group);
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->enabled()) visit(*graphic, effect);
    for (const Transform* child : node.children()) VisitBranch(*child, effect, false, visit);
}

}  // namespace

float Canvas::ScaleFactorFor(float screen_width, float screen_height) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (screen_width <= 0.0f || screen_height <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    // Interpolating the logarithms keeps the match symmetric: a screen twice as wide and half as high
    // as the reference scales by 1 at a match of 0.5.
    const float by_width = std::log2(screen_width / referenceResolution.x);
    const float by_height = std::log2(screen_height / referenceResolution.y);
    return std::exp2(Math::Lerp(by_width, by_height, matchWidthOrHeight));
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const GameObject* o = gameObject()->ParentObject(); o; o = o->ParentObject())
        if (Canvas* above = o->GetComponent<Canvas>()) root = above;
    return root;
}

void Canvas::VisitGraphics(const GraphicVisitor& visit) const {
    CanvasGroup::Effect above = CanvasGroup::EffectAt(gameObject()->ParentObject());
    VisitBranch(*transform(), above, true, visit);
}

std::vector<Canvas*> Canvas::RootCanvasesBackToFront(const World& world) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : world.FindObjectsOfType<Canvas>())
        if (canvas->enabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

}  // namespace platform
