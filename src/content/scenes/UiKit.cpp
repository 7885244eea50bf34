/*
 * Builds interface widgets in layers: an object gets a RectTransform, either placed by a Box or
 * stretched over its parent, then its picture or text and, for a control, its Button or Slider.
 * Buttons, levers and panels are put together from these simpler pieces, with children added in
 * the order they are to be drawn. Pictures take their sprites from one locked, process-wide table.
 */
#include "content/scenes/UiKit.h"

#include "content/scenes/PanelFit.h"

#include <map>
#include <mutex>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector2;

namespace {

// Wider than the track, so the thumb stays easy to grab on a phone.
constexpr Vector2 kHandleOverhang{26.0f, 0.0f};
constexpr float kHandleHeight = 44.0f;
constexpr float kTickHeight = 4.0f;
// Added to the lever's width and split between both sides: on a lever 60 wide a tick is 74 wide
// and sticks out 7 on the left and right.
constexpr float kTickOverhang = 14.0f;

// With the anchors on opposite corners, sizeDelta is what the object adds to its parent's size.
// Zero means an exact fit; Lever later enlarges its handle this way.
platform::RectTransform* Stretched(GameObject& object) {
    auto* rect = object.AddComponent<platform::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    return rect;
}

platform::Text* Write(GameObject& object, const std::string& text, int font_size,
                      platform::TextAnchor alignment, const platform::Color& color, bool bold) {
    auto* label = object.AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = font_size;
    label->alignment = alignment;
    label->color = color;
    label->bold = bold;
    // A caption lies over its button, so it must let the press through to the picture beneath.
    label->raycastTarget = false;
    return label;
}

}  // namespace

std::shared_ptr<const platform::Sprite> UiKit::Shape(std::string_view name) {
    // Process-wide, behind the lock: a shape is its name and never changes, whichever run asks.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const platform::Sprite>, std::less<>> shapes;
    const std::lock_guard lock(mutex);
    auto found = shapes.find(name);
    if (found == shapes.end()) {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->name = std::string(name);
        // The key is copied from the record's own name; std::move only hands over a reference
        // here, so reading `sprite->name` in the same call is sound.
        found = shapes.emplace(sprite->name, std::move(sprite)).first;
    }
    return found->second;
}

GameObject* UiKit::Node(const std::string& name, Transform* parent, const Box& box) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<platform::RectTransform>();
    // Both anchors on one point make sizeDelta the plain size, whatever size the parent has.
    rect->anchorMin = rect->anchorMax = box.anchor;
    rect->pivot = box.pivot;
    rect->anchoredPosition = box.position;
    rect->sizeDelta = box.size;
    return object;
}

GameObject* UiKit::Fill(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    Stretched(*object);
    return object;
}

Transform* UiKit::BelowCanvas(Transform& canvas, std::string_view path) {
    const std::string& own = canvas.gameObject()->name;
    // The slash is required so that canvas "GameCanvas" does not cut into "GameCanvasOld/Map". The
    // length test comes first and keeps the index in range; a path that is just the canvas name is
    // left whole.
    if (path.size() > own.size() && path.substr(0, own.size()) == own && path[own.size()] == '/')
        path.remove_prefix(own.size() + 1);
    return canvas.Find(path);
}

platform::Image* UiKit::Picture(GameObject& object, std::string_view sprite, const platform::Color& color,
                                bool catch_taps) {
    auto* image = object.AddComponent<platform::Image>();
    // Without a name the sprite stays unset, the state in which TrainPictures puts a thumbnail in.
    if (!sprite.empty()) image->sprite = Shape(sprite);
    image->color = color;
    image->raycastTarget = catch_taps;
    return image;
}

platform::Text* UiKit::Label(const std::string& name, Transform* parent, const Box& box,
                             const std::string& text, int font_size, platform::TextAnchor alignment,
                             const platform::Color& color, bool bold) {
    return Write(*Node(name, parent, box), text, font_size, alignment, color, bold);
}

platform::Text* UiKit::FilledLabel(const std::string& name, Transform* parent, const std::string& text,
                                   int font_size, platform::TextAnchor alignment,
                                   const platform::Color& color, bool bold) {
    return Write(*Fill(name, parent), text, font_size, alignment, color, bold);
}

platform::Button* UiKit::PushButton(const std::string& name, Transform* parent, const Box& box,
                                    const std::string& caption, const platform::Color& color, int font_size) {
    GameObject* object = Node(name, parent, box);
    Picture(*object, "rounded:14-gradient", color, true);
    auto* button = object->AddComponent<platform::Button>();
    Write(*Fill("Label", object->transform()), caption, font_size, platform::TextAnchor::MiddleCenter, kText,
          true);
    return button;
}

platform::Slider* UiKit::Lever(const std::string& name, Transform* parent, const Box& box,
                               const platform::Color& fill, int notches) {
    GameObject* object = Node(name, parent, box);
    Picture(*object, "pill", kTrack, true);
    auto* slider = object->AddComponent<platform::Slider>();
    slider->direction = platform::Slider::Direction::BottomToTop;
    if (notches > 0) {
        slider->wholeNumbers = true;
        slider->maxValue = static_cast<float>(notches);
        // Both ends get a tick, so 4 notches make 5 ticks; number 3 sits at 3/4 = 0.75 of the
        // height.
        for (int i = 0; i <= notches; ++i) {
            const float at = static_cast<float>(i) / static_cast<float>(notches);
            Picture(*Node("Notch" + std::to_string(i), object->transform(),
                          {{0.5f, at}, {0.0f, 0.0f}, {box.size.x + kTickOverhang, kTickHeight}}),
                    "rect", kDimText);
        }
    }

    // The fill takes no taps, so a press on it still reaches the track.
    GameObject* fill_object = Fill("Fill", object->transform());
    Picture(*fill_object, "pill", fill);
    slider->fillRect = fill_object->GetComponent<platform::RectTransform>();

    GameObject* handle = Fill("Handle", object->transform());
    // The knob is wider and taller than the track: a press on any of it grabs the lever.
    Picture(*handle, "rounded:10-gradient", kText, true);
    auto* handle_rect = handle->GetComponent<platform::RectTransform>();
    // The handle was stretched by Fill, so x is extra width: 26 more than the track, 13 on either
    // side.
    handle_rect->sizeDelta = {kHandleOverhang.x, kHandleHeight};
    slider->handleRect = handle_rect;
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

GameObject* UiKit::Panel(const std::string& name, Transform* parent, Vector2 card_size) {
    GameObject* panel = Fill(name, parent);
    Picture(*panel, "rect", kBackdrop, true);
    // A tap on the card passes through it to the backdrop, which stops it there.
    Picture(*Node("Card", panel->transform(), {{0.5f, 0.5f}, {0.0f, 0.0f}, card_size}), "rounded:24", kCard);
    panel->AddComponent<PanelFit>()->card = card_size;
    return panel;
}
