#pragma once
#include <map>
#include <vector>

#include "platform/math/Math.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class GameObject;
class Graphic;
class World;

// Routes pointer presses to widgets, one per world. The window backend feeds it from mouse and
// touch events in the frame's input phase; tests and the driver bot feed it the same way, so they
// press exactly what a player's finger would reach (nothing covered, locked or hidden).
//
// A press goes to the top-most raycast target under the pointer: the highest canvas sortingOrder
// first, then the later sibling; graphics that are inactive, disabled, not raycast targets, in a
// group that does not block raycasts or that is fully transparent, and disabled canvases are
// passed over. From the graphic hit, each event goes to the nearest object at or above it with an
// active, enabled handler for it. Drags and the release go to the object that took the press, even
// once the pointer has left it; a tap (IPointerClickHandler) needs the release over that object
// again. Locked widgets still cover what lies beneath them: a press on a button that is not
// interactable does nothing.
class EventSystem {
public:
    explicit EventSystem(World& world);

    // The event system of the current world.
    static EventSystem& current();

    // Screen pixels from the lower-left corner, on the current Screen.
    void PointerDown(int pointerId, Vector2 position);
    void PointerDrag(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    // Down and up at one point.
    void Tap(Vector2 position, int pointerId = PointerEventData::kMouse);

    // Whether a tap at the centre of `widget` would be taken by it: nothing drawn over it takes the
    // press first. Keys and pad buttons act on a widget only then, so a shortcut never works a control
    // that a panel covers. A widget that is not laid out on a canvas, or that nothing is drawn at,
    // counts as reached.
    bool Reaches(const GameObject& widget) const;

    // The raycast targets under a point, top-most first.
    std::vector<Graphic*> RaycastAll(Vector2 position) const;
    bool IsPointerPressed(int pointerId) const { return presses_.count(pointerId) != 0; }
    // The pointer is held on a widget that takes presses or drags (not on bare scene).
    bool IsPointerOnWidget(int pointerId) const {
        auto it = presses_.find(pointerId);
        return it != presses_.end() && (it->second.data.pointerPress || it->second.drag_target);
    }

private:
    struct Press {
        PointerEventData data;
        Ref<GameObject> drag_target;
    };

    GameObject* TopObjectAt(Vector2 position) const;
    void Release(int pointerId, Vector2 position, bool may_click);

    World& world_;
    std::map<int, Press> presses_;
};

}  // namespace platform
