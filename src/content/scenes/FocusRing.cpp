/*
 * Draws a frame round the focused widget by polling the event system every frame: Build makes a
 * layer with a hidden child, and Update shows it and hands it the focused widget's rectangle.
 */
#include "content/scenes/FocusRing.h"

#include "content/scenes/UiKit.h"
#include "missions/LessonMark.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// Over the panels and the advertisement's close button.
constexpr int kRingLayer = 200;

}  // namespace

FocusRing* FocusRing::Build() {
    platform::GameObject* layer = platform::GameObject::Create("FocusRing");
    layer->AddComponent<platform::RectTransform>();
    layer->AddComponent<platform::Canvas>()->sortingOrder = kRingLayer;
    platform::GameObject* frame = UiKit::Node("Frame", layer->transform(), {});
    UiKit::Picture(*frame, "frame:5", platform::Color(1.0f, 1.0f, 1.0f, 0.95f));
    frame->AddComponent<LessonMark>()->padding = 6.0f;
    frame->SetActive(false);
    // On the layer and not on the frame, which Update switches off: the component has to stay
    // active to show it again.
    return layer->AddComponent<FocusRing>();
}

void FocusRing::Update() {
    const auto& events = gameObject()->world().Service<platform::EventSystem>();
    platform::GameObject* focus = events.focusShown() ? events.focus() : nullptr;
    platform::GameObject* frame = transform()->Find("Frame")->gameObject();
    frame->SetActive(focus != nullptr);
    // Without a focus the old target stays set, behind a hidden frame.
    if (focus) frame->GetComponent<LessonMark>()->target = focus->GetComponent<platform::RectTransform>();
}
