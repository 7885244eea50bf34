#pragma once
#include <map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class GameObject;
class Graphic;
class InputState;
class Selectable;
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
//
// Keys and the pad move a focus between the widgets a tap could press now (navigable, interactable,
// and reached at their centre, so only the topmost panel's), in the frame's input phase before any
// game code: arrows and the D-pad go to the nearest widget that way, Tab and Shift+Tab through them
// in reading order, Enter and A press the focused one, Esc and B press the one that cancels (BACK, a
// pop-up's close); Left and Right move a focused slider. Once the focused widget is gone or covered,
// the focus goes to the focusFirst widget of what is up now (or its first in reading order); a
// pop-up that closes gives it back to the widget it covered. Keys that worked a widget, or that met a panel
// with widgets to focus, are used up for the frame; with none to focus (the cab while driving) they pass on
// to the game's shortcuts.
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

    enum class Move { Left, Right, Up, Down, Next, Previous };

    // Reads this frame's navigation keys and pad buttons (the frame loop calls it).
    void Navigate(InputState& input);
    // One step of focus, as the keys take it; false when there is nothing to focus.
    bool MoveFocus(Move move);
    // Presses the focused widget; false when none is focused or it is not a button.
    bool Submit();
    // Presses the topmost panel's cancelling widget; false when it has none.
    bool Cancel();
    // The focused widget, checked against what is on screen now; nullptr when there is none to focus.
    GameObject* Focused();
    // A key or the pad moved the focus since the last pointer press: the focus ring is shown.
    bool focusShown() const { return focus_shown_; }
    // The focused widget as last checked (each frame while the ring is shown).
    GameObject* focus() const { return focused_.get(); }
    // Puts the focus on a widget, as if the keys had moved it there.
    void SetFocus(GameObject* widget) { focused_ = widget; }
    // What the keys can focus now, in reading order (top row first, left to right).
    std::vector<Selectable*> Focusable() const;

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

    // Keeps the focus on what is on screen: see the class comment for what takes it where.
    Selectable* RefreshFocus();
    void Focus(Selectable* widget);

    World& world_;
    std::map<int, Press> presses_;
    Ref<GameObject> focused_;
    // Widgets that lost the focus to a pop-up over them, the latest last.
    std::vector<Ref<GameObject>> covered_;
    bool focus_shown_ = false;
};

}  // namespace platform
