#pragma once
#include <functional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/RenderComponent.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

class Graphic;
class World;

// The root of one interface layer, drawn over the scene. Layouts are written for the reference
// resolution; on other screens the canvas scales them, matching width and height half and half, so
// a 16:9 layout keeps its look on any 16:9 screen and bends gently on others.
//
// A canvas below another canvas draws as part of that one (its sortingOrder is not used); disabling
// it hides its branch. A disabled top canvas hides its whole layer.
class Canvas : public RenderComponent<Canvas> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    Vector2 referenceResolution{1280.0f, 720.0f};
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float matchWidthOrHeight = 0.5f;  // 0 follows the width, 1 the height
    float scaleFactor = 1.0f;         // pixels per unit under ConstantPixelSize
    int sortingOrder = 0;             // higher draws on top and is pressed first
    // The least room, in canvas units, the layouts need: on a screen that would give less (a short or
    // a narrow window), the canvas scales down further so that this much fits. Zero: no floor.
    Vector2 minimumSize{0.0f, 0.0f};
    // Screen pixels along the top edge kept for another layer (a notice's band) while it shows: a top
    // canvas lays out, scales and takes presses in the screen below them, as if the screen were that
    // much shorter, so nothing of it ever sits under that layer.
    float reservedTop = 0.0f;

    // Pixels per canvas unit on a screen of this size.
    float ScaleFactorFor(float screen_width, float screen_height) const;

    // The top canvas this one draws into (itself when it is one).
    Canvas* rootCanvas() const;
    bool isRootCanvas() const { return rootCanvas() == this; }

    using GraphicVisitor = std::function<void(Graphic& graphic, const CanvasGroup::Effect& effect)>;
    // Every enabled graphic of this canvas's branch in drawing order, back to front (depth first,
    // later siblings over earlier ones), with what the canvas groups above it add up to. Inactive
    // branches and disabled nested canvases are left out. The walk reads the branch in place, so the
    // visitor must not add or remove objects or components; it allocates nothing itself.
    void VisitGraphics(const GraphicVisitor& visit) const;

    // The enabled top canvases on active objects, back to front by sortingOrder; equal orders in the
    // order the canvases were switched on, so a layer shown again comes to the front of its peers.
    // Rebuilt by every call into one list kept between calls: valid until the next call.
    static const std::vector<Canvas*>& RootCanvasesBackToFront(const World& world);
};

}  // namespace platform
