/*
 * Turns pointer positions into handler calls, and navigation keys into focus moves and button
 * presses. Both sides rest on one hit test: RaycastAll lists the graphics under a point, and
 * HandlerAbove climbs from the top one to an object that takes the event. On the pointer side,
 * PointerDown stores a Press per pointer id, PointerDrag updates it, and Release takes it out and
 * decides on the click. On the key side, Navigate, MoveFocus, Submit and Cancel first call
 * RefreshFocus, because pages may have changed since the last call, and then work on what
 * Focusable finds.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/app/Screen.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

namespace platform {

namespace {

// A disabled handler does not count, so HandlerAbove climbs past an object whose only handlers are
// switched off and can settle on an ancestor.
template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<Handler*>(c.get()) && c->IsAlive() && c->isActiveAndEnabled()) return true;
    return false;
}

// The nearest object at or above `from` that handles this event.
template <class Handler>
GameObject* HandlerAbove(GameObject* from) {
    for (GameObject* o = from; o; o = o->ParentObject())
        if (HasHandler<Handler>(*o)) return o;
    return nullptr;
}

// Calls every active, enabled handler on the object. A handler may hide or destroy widgets, even
// its own object, so each is checked again just before its call.
template <class Handler>
void Deliver(GameObject* target, const char* hook, const PointerEventData& data,
             void (Handler::*method)(const PointerEventData&)) {
    // The target is null for a press on bare scene, and for a pressed or dragged object that has
    // since been destroyed.
    if (!target) return;
    // The handlers are gathered before the first call: a call that adds or removes components
    // would otherwise disturb the loop over components().
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->components())
        if (dynamic_cast<Handler*>(c.get())) handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        World::SafeCall(*c, hook, [&] { (dynamic_cast<Handler*>(c)->*method)(data); });
    }
}

// The widget must have a RectTransform, as the pointer is used unchecked. Focusable drops widgets
// without one, and MoveFocus passes in only widgets from that list.
Vector2 CentreOf(const Selectable& widget) {
    const Rect r = widget.GetComponent<RectTransform>()->ScreenRect(static_cast<float>(Screen::width()),
                                                                    static_cast<float>(Screen::height()));
    return {r.x + 0.5f * r.width, r.y + 0.5f * r.height};
}

// How far `to` is from `from` going `way` (a unit vector): along it, with a step aside counting
// double, so the widget straight ahead wins over a nearer one off to the side. Negative: not that way.
float Distance(Vector2 from, Vector2 to, Vector2 way) {
    const Vector2 d = to - from;
    const float along = d.x * way.x + d.y * way.y;
    // Widgets level with `from`, to within a pixel, do not count as lying that way, so Up does not
    // slip sideways along a row. Going right, an offset of (100, 30) scores 100 + 2 * 30 = 160 and
    // loses to one of (150, 0), which scores 150.
    if (along <= 1.0f) return -1.0f;
    return along + 2.0f * std::abs(d.x * way.y - d.y * way.x);
}

// The keys and pad buttons that stand for one command. Any one of them triggers it, while Use
// marks them all, so a second key of the same command pressed in that frame is used up too.
struct Keys {
    std::vector<KeyCode> keys;
    std::vector<GamepadButton> pad;

    bool Down(const InputState& input) const {
        return std::any_of(keys.begin(), keys.end(), [&](KeyCode k) { return input.GetKeyDown(k); }) ||
               std::any_of(pad.begin(), pad.end(),
                           [&](GamepadButton b) { return input.GetGamepadButtonDown(b); });
    }
    void Use(InputState& input) const {
        for (KeyCode k : keys) input.Use(k);
        for (GamepadButton b : pad) input.Use(b);
    }
};

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {}

EventSystem& EventSystem::current() {
    return World::Current().Service<EventSystem>();
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 position) const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    std::vector<Graphic*> hits;
    for (const Canvas* canvas : Canvas::RootCanvasesBackToFront(world_)) {
        canvas->VisitGraphics([&](Graphic& graphic, const CanvasGroup::Effect& effect) {
            // effect.interactable is not looked at, so a locked graphic is still hit and still
            // hides what lies beneath it.
            if (!graphic.raycastTarget || !effect.blocksRaycasts || effect.alpha <= 0.0f) return;
            const RectTransform* rect = graphic.rectTransform();
            if (rect && rect->ContainsScreenPoint(position, w, h)) hits.push_back(&graphic);
        });
    }
    // Canvases and the graphics within them both arrive back to front, so one reversal orders the
    // whole list. With A and B on a lower canvas and C on a higher one, A, B, C becomes C, B, A.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::TopObjectAt(Vector2 position) const {
    const std::vector<Graphic*> hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

bool EventSystem::Reaches(const GameObject& widget) const {
    const auto* rect = widget.GetComponent<RectTransform>();
    if (!rect) return true;
    const Rect shown =
        rect->ScreenRect(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    GameObject* hit = TopObjectAt({shown.x + shown.width * 0.5f, shown.y + shown.height * 0.5f});
    if (!hit) return true;
    GameObject* down = HandlerAbove<IPointerDownHandler>(hit);
    // Must choose the object just as PointerDown does, press handler before click handler, or keys
    // and taps would disagree on what can be reached. A plain label over a button's centre still
    // resolves to the button.
    return (down ? down : HandlerAbove<IPointerClickHandler>(hit)) == &widget;
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    // Only the ring is hidden; focused_ stays, so the next navigation key shows the focus where it
    // was if that widget can still take it.
    focus_shown_ = false;
    // A release we never heard of (focus lost mid-press) must not leave a lever held, nor count as
    // a tap.
    if (auto it = presses_.find(pointerId); it != presses_.end())
        Release(pointerId, it->second.data.position, false);

    GameObject* hit = TopObjectAt(position);
    Press press;
    press.data.pointerId = pointerId;
    press.data.position = press.data.pressPosition = position;
    // A press handler wins even when a click handler sits nearer to the graphic hit. Release then
    // clicks only if this same object also handles clicks.
    GameObject* down = HandlerAbove<IPointerDownHandler>(hit);
    press.data.pointerPress = down ? down : HandlerAbove<IPointerClickHandler>(hit);
    press.drag_target = HandlerAbove<IDragHandler>(hit);
    const PointerEventData data = press.data;
    // The press is stored before the handler runs, so the handler already sees this pointer as
    // pressed. It is stored even when nothing was hit, with both targets null.
    presses_[pointerId] = press;
    Deliver(down, "OnPointerDown", data, &IPointerDownHandler::OnPointerDown);
}

void EventSystem::PointerDrag(int pointerId, Vector2 position) {
    auto it = presses_.find(pointerId);
    // Movement without a press, such as a hovering mouse, is ignored.
    if (it == presses_.end()) return;
    PointerEventData& data = it->second.data;
    data.delta = position - data.position;
    if (data.delta == Vector2(0.0f)) return;
    data.position = position;
    data.dragging = true;
    // The handler gets a copy because it may release this pointer, which erases the map entry that
    // `data` refers to.
    const PointerEventData copy = data;
    Deliver(it->second.drag_target.get(), "OnDrag", copy, &IDragHandler::OnDrag);
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    Release(pointerId, position, true);
}

void EventSystem::Release(int pointerId, Vector2 position, bool may_click) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    Press press = it->second;
    // The entry goes before any handler runs, so a handler sees the pointer as released and may
    // start a new press with the same id. The copy above keeps the data for the calls below.
    presses_.erase(it);
    // The delta must be taken before the position is overwritten: from (100, 50) to (104, 50) it
    // is (4, 0).
    press.data.delta = position - press.data.position;
    press.data.position = position;
    Deliver(press.data.pointerPress.get(), "OnPointerUp", press.data, &IPointerUpHandler::OnPointerUp);
    // Read again: the release may have destroyed what was pressed.
    GameObject* pressed = press.data.pointerPress.get();
    // The hit test runs after OnPointerUp, on the interface as that call left it: a pop-up it
    // opened over the button stops the click. data.dragging is not consulted, so a press that
    // moved and came back still clicks.
    if (may_click && pressed && HandlerAbove<IPointerClickHandler>(TopObjectAt(position)) == pressed)
        Deliver(pressed, "OnPointerClick", press.data, &IPointerClickHandler::OnPointerClick);
}

void EventSystem::Tap(Vector2 position, int pointerId) {
    PointerDown(pointerId, position);
    PointerUp(pointerId, position);
}

}  // namespace platform

namespace platform {

std::vector<Selectable*> EventSystem::Focusable() const {
    std::vector<std::pair<Vector2, Selectable*>> found;
    for (Selectable* widget : world_.FindObjectsOfType<Selectable>()) {
        if (!widget->navigable || !widget->IsInteractable() || !widget->GetComponent<RectTransform>())
            continue;
        // Checked last because each call walks the graphics of all the root canvases.
        if (!Reaches(*widget->gameObject())) continue;
        found.emplace_back(CentreOf(*widget), widget);
    }
    // Rows a few pixels apart read as one row.
    const auto row = [](Vector2 at) { return static_cast<int>(std::floor(-at.y / 12.0f)); };
    // Rows are 12-pixel bands, with y negated because it grows upwards: 700 and 697 both give -59,
    // while 690 gives -58 and comes later. Comparing band numbers instead of testing for nearness
    // keeps the order transitive, as the sort requires.
    std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
        return row(a.first) != row(b.first) ? row(a.first) < row(b.first) : a.first.x < b.first.x;
    });
    std::vector<Selectable*> widgets;
    for (const auto& [at, widget] : found) widgets.push_back(widget);
    return widgets;
}

Selectable* EventSystem::RefreshFocus() {
    const std::vector<Selectable*> focusable = Focusable();
    const auto find = [&](const GameObject* object) -> Selectable* {
        for (Selectable* widget : focusable)
            if (widget->gameObject() == object) return widget;
        return nullptr;
    };
    // A focus that was never set or whose object is destroyed is null here and matches no widget.
    Selectable* pick = find(focused_.get());
    if (!pick && focused_ && focused_->activeInHierarchy()) {
        // Covered by a pop-up (or locked): it gets the focus back once it can take it again.
        covered_.push_back(focused_);
    } else if (!pick) {
        // Gone with its page or pop-up: back to the latest widget that the pop-up covered.
        while (!pick && !covered_.empty()) {
            // Entries that cannot take the focus now are dropped on the way. If A was covered by a
            // pop-up with B, and B by one with C, the list is A, B: closing the top pop-up returns
            // to B, closing both at once skips B and returns to A.
            pick = find(covered_.back().get());
            covered_.pop_back();
        }
    }
    if (!pick && !focusable.empty()) {
        auto first =
            std::find_if(focusable.begin(), focusable.end(), [](Selectable* w) { return w->focusFirst; });
        pick = first != focusable.end() ? *first : focusable.front();
    }
    // With nothing to focus, pick is null and this clears the focus.
    Focus(pick);
    return pick;
}

void EventSystem::Focus(Selectable* widget) {
    focused_ = widget ? widget->gameObject() : nullptr;
}

GameObject* EventSystem::Focused() {
    Selectable* widget = RefreshFocus();
    return widget ? widget->gameObject() : nullptr;
}

bool EventSystem::MoveFocus(Move move) {
    Selectable* from = RefreshFocus();
    if (!from) return false;
    const std::vector<Selectable*> focusable = Focusable();
    if (move == Move::Next || move == Move::Previous) {
        const auto at = std::find(focusable.begin(), focusable.end(), from);
        const auto n = static_cast<long>(focusable.size());
        // Both directions wrap around. Previous adds n - 1 instead of subtracting 1, which keeps
        // the remainder from going negative: from index 0 of 4, (0 + 3) % 4 = 3.
        const long i = (at - focusable.begin() + (move == Move::Next ? 1 : n - 1)) % n;
        Focus(focusable[static_cast<size_t>(i)]);
        return true;
    }
    if (auto* slider = from->GetComponent<Slider>(); slider && (move == Move::Left || move == Move::Right)) {
        // A tenth of the slider's range, so 0.5 on a slider from 0 to 5. Left and Right stay with
        // a focused slider; the other moves leave it.
        const float step =
            0.1f * (slider->maxValue - slider->minValue) * (move == Move::Right ? 1.0f : -1.0f);
        slider->SetValue(slider->value() + step);
        return true;
    }
    const Vector2 way = move == Move::Left    ? Vector2(-1.0f, 0.0f)
                        : move == Move::Right ? Vector2(1.0f, 0.0f)
                        : move == Move::Up    ? Vector2(0.0f, 1.0f)
                                              : Vector2(0.0f, -1.0f);
    const Vector2 origin = CentreOf(*from);
    Selectable* best = nullptr;
    float best_distance = 0.0f;
    for (Selectable* widget : focusable) {
        const float d = widget == from ? -1.0f : Distance(origin, CentreOf(*widget), way);
        // The strict comparison leaves a tie with the widget that comes first in reading order.
        if (d >= 0.0f && (!best || d < best_distance)) {
            best = widget;
            best_distance = d;
        }
    }
    if (best) Focus(best);
    // True even when no widget lies that way: the focus stays put, and Navigate still uses the key
    // up instead of passing it on to the game.
    return true;
}

bool EventSystem::Submit() {
    Selectable* widget = RefreshFocus();
    auto* button = widget ? widget->GetComponent<Button>() : nullptr;
    return button && button->Click();
}

bool EventSystem::Cancel() {
    // Settles the focus while the pop-up is still up, so a widget it has just covered is on
    // covered_ before the click below can close it.
    RefreshFocus();
    for (Selectable* widget : Focusable())
        if (auto* button = widget->GetComponent<Button>(); widget->cancels && button) return button->Click();
    return false;
}

void EventSystem::Navigate(InputState& input) {
    using K = KeyCode;
    using G = GamepadButton;
    static const Keys kUp{{K::UpArrow}, {G::DpadUp}}, kDown{{K::DownArrow}, {G::DpadDown}},
        kLeft{{K::LeftArrow}, {G::DpadLeft}}, kRight{{K::RightArrow}, {G::DpadRight}}, kTab{{K::Tab}, {}},
        kSubmit{{K::Return}, {G::A}}, kCancel{{K::Escape}, {G::B}};
    const bool shift = input.GetKey(K::LeftShift) || input.GetKey(K::RightShift);
    const std::pair<const Keys*, Move> moves[] = {
        {&kUp, Move::Up},
        {&kDown, Move::Down},
        {&kLeft, Move::Left},
        {&kRight, Move::Right},
        {&kTab, shift ? Move::Previous : Move::Next},
    };
    for (const auto& [keys, move] : moves) {
        if (!keys->Down(input)) continue;
        // The first key shows where the focus is before it moves it.
        const bool shown = focus_shown_;
        // With nothing to focus, the key is left unused for the game. Submit and cancel are
        // skipped too, as they would find no widget either.
        if (!(shown ? MoveFocus(move) : RefreshFocus() != nullptr)) return;
        focus_shown_ = true;
        keys->Use(input);
    }
    // Works with the ring hidden as well. The key is used up once there is a focused widget, even
    // one that is not a button, whereas cancel below uses its key up only if a button was really
    // pressed.
    if (kSubmit.Down(input) && RefreshFocus()) {
        Submit();
        kSubmit.Use(input);
    }
    if (kCancel.Down(input) && Cancel()) kCancel.Use(input);
    // The ring follows the pages as they change under it.
    if (focus_shown_) RefreshFocus();
}

}  // namespace platform
