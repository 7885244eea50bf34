#pragma once
#include <glm/mat3x3.hpp>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/Rect.h"

namespace platform {

// Places an interface object inside its parent's rectangle. It sits beside the object's Transform,
// which still gives the rotation about z and the scale (a dial's needle turns, a selected shop card
// grows); the Transform's position is not used.
//
// Units are canvas units (the reference resolution of the canvas above); screen results are pixels
// from the lower-left corner, y up. An object whose parent has no RectTransform is placed inside the
// whole screen; one that carries the top Canvas always fills it.
class RectTransform : public Component {
public:
    // Fractions of the parent rectangle that the corners are tied to; equal anchors keep a fixed
    // size, spread anchors stretch with the parent.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    // The point (fraction of the own rectangle) that anchoredPosition places, and that rotation and
    // scale turn about.
    Vector2 pivot{0.5f, 0.5f};
    // Offset of the pivot from the anchors' reference point.
    Vector2 anchoredPosition{0.0f, 0.0f};
    // Size beyond what the anchors span (the full size when the anchors meet).
    Vector2 sizeDelta{100.0f, 100.0f};

    // This rectangle in the coordinates of a parent rectangle, before rotation and scale.
    Rect RectIn(const Rect& parent) const;

    // The own rectangle relative to the pivot (x, y is the lower-left corner seen from the pivot), on
    // the current Screen.
    Rect rect() const;

    // Bounds on a screen of this size, rotation and scale of the whole chain included.
    Rect ScreenRect(float screen_width, float screen_height) const;
    bool ContainsScreenPoint(Vector2 screen_point, float screen_width, float screen_height) const;
    // The point of the own space (pivot at the origin, canvas units) under a screen point.
    Vector2 ScreenPointToLocal(Vector2 screen_point, float screen_width, float screen_height) const;
    // The anchoredPosition that would put the pivot on this screen point.
    Vector2 AnchoredPositionAt(Vector2 screen_point, float screen_width, float screen_height) const;
    // Maps the own space (pivot at the origin) to screen pixels: what the backend draws rect() with.
    glm::mat3 LocalToScreen(float screen_width, float screen_height) const;

    // The RectTransform of the parent object, if it has one.
    RectTransform* parentRect() const;

private:
    struct Placement {
        Rect local;             // own rectangle about the pivot
        glm::mat3 to_canvas;    // own space to canvas units of the whole screen
        float pixels_per_unit;  // canvas units to pixels

        glm::mat3 ToScreen() const;
    };
    // Where anchoredPosition is measured from, in the parent's coordinates.
    Vector2 AnchorReference(const Rect& parent) const;
    // The parent's placement, or the whole screen for a top object.
    Placement ParentPlacement(float screen_width, float screen_height) const;
    Placement Place(float screen_width, float screen_height) const;
    bool FillsScreen() const;
};

}  // namespace platform
