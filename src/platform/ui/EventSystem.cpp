#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/app/Screen.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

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
    if (!target) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->components())
        if (dynamic_cast<Handler*>(c.get())) handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        World::SafeCall(*c, hook, [&] { (dynamic_cast<Handler*>(c)->*method)(data); });
    }
}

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
            if (!graphic.raycastTarget || !effect.blocksRaycasts || effect.alpha <= 0.0f) return;
            const RectTransform* rect = graphic.rectTransform();
            if (rect && rect->ContainsScreenPoint(position, w, h)) hits.push_back(&graphic);
        });
    }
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
    const Rect shown = rect->ScreenRect(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    GameObject* hit = TopObjectAt({shown.x + shown.width * 0.5f, shown.y + shown.height * 0.5f});
    if (!hit) return true;
    GameObject* down = HandlerAbove<IPointerDownHandler>(hit);
    return (down ? down : HandlerAbove<IPointerClickHandler>(hit)) == &widget;
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    // A release we never heard of (focus lost mid-press) must not leave a lever held, nor count as
    // a tap.
    if (auto it = presses_.find(pointerId); it != presses_.end())
        Release(pointerId, it->second.data.position, false);

    GameObject* hit = TopObjectAt(position);
    Press press;
    press.data.pointerId = pointerId;
    press.data.position = press.data.pressPosition = position;
    GameObject* down = HandlerAbove<IPointerDownHandler>(hit);
    press.data.pointerPress = down ? down : HandlerAbove<IPointerClickHandler>(hit);
    press.drag_target = HandlerAbove<IDragHandler>(hit);
    const PointerEventData data = press.data;
    presses_[pointerId] = press;
    Deliver(down, "OnPointerDown", data, &IPointerDownHandler::OnPointerDown);
}

void EventSystem::PointerDrag(int pointerId, Vector2 position) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    PointerEventData& data = it->second.data;
    data.delta = position - data.position;
    if (data.delta == Vector2(0.0f)) return;
    data.position = position;
    data.dragging = true;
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
    presses_.erase(it);
    press.data.delta = position - press.data.position;
    press.data.position = position;
    Deliver(press.data.pointerPress.get(), "OnPointerUp", press.data, &IPointerUpHandler::OnPointerUp);
    // Read again: the release may have destroyed what was pressed.
    GameObject* pressed = press.data.pointerPress.get();
    if (may_click && pressed && HandlerAbove<IPointerClickHandler>(TopObjectAt(position)) == pressed)
        Deliver(pressed, "OnPointerClick", press.data, &IPointerClickHandler::OnPointerClick);
}

void EventSystem::Tap(Vector2 position, int pointerId) {
    PointerDown(pointerId, position);
    PointerUp(pointerId, position);
}

}  // namespace platform
