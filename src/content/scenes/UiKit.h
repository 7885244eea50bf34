#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextAnchor.h"

namespace platform {
class Button;
class Image;
class Slider;
class Text;
}  // namespace platform

// The few widget shapes the driving scene's interface is made of, at the 1280x720 reference of its
// canvas. Each widget is anchored to one point of its parent (a corner, an edge's middle, the centre),
// so it keeps its place and size relative to that point on any screen shape. Images are drawn by the
// window as the shape their sprite names.
class UiKit {
public:
    // Anchor points of a parent's rectangle, x from its left and y from its bottom, named once for every
    // builder.
    static constexpr platform::Vector2 kBottomLeft{0.0f, 0.0f};
    static constexpr platform::Vector2 kBottomMiddle{0.5f, 0.0f};
    static constexpr platform::Vector2 kBottomRight{1.0f, 0.0f};
    static constexpr platform::Vector2 kLeftMiddle{0.0f, 0.5f};
    static constexpr platform::Vector2 kCentre{0.5f, 0.5f};
    static constexpr platform::Vector2 kRightMiddle{1.0f, 0.5f};
    static constexpr platform::Vector2 kTopLeft{0.0f, 1.0f};
    static constexpr platform::Vector2 kTopMiddle{0.5f, 1.0f};
    static constexpr platform::Vector2 kTopRight{1.0f, 1.0f};

    // Where a widget sits: the point of the parent it hangs on, its pivot's offset from that point
    // and its size, in canvas units.
    struct Box {
        platform::Vector2 anchor{0.5f, 0.5f};
        platform::Vector2 position{0.0f, 0.0f};
        platform::Vector2 size{100.0f, 100.0f};
        platform::Vector2 pivot{0.5f, 0.5f};
    };

    static constexpr platform::Color kText{0.96f, 0.97f, 1.0f, 1.0f};
    static constexpr platform::Color kDimText{0.75f, 0.79f, 0.86f, 1.0f};
    // Cab controls: dark glass, so the track stays visible behind them.
    static constexpr platform::Color kControl{0.09f, 0.11f, 0.15f, 0.78f};
    static constexpr platform::Color kTrack{0.05f, 0.06f, 0.08f, 0.7f};
    static constexpr platform::Color kThrottle{0.28f, 0.78f, 0.42f, 1.0f};
    static constexpr platform::Color kBrake{0.92f, 0.32f, 0.26f, 1.0f};
    static constexpr platform::Color kAccent{0.98f, 0.76f, 0.2f, 1.0f};
    // Panels over the run: the scene dims behind them, the card itself is darker still.
    static constexpr platform::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.45f};
    static constexpr platform::Color kCard{0.05f, 0.06f, 0.09f, 0.88f};
    static constexpr platform::Color kPanelButton{0.2f, 0.45f, 0.85f, 1.0f};

    UiKit() = delete;

    // A box hanging on the parent's centre, its own centre `x`, `y` from it.
    static constexpr Box Centred(float x, float y, platform::Vector2 size) {
        return {{0.5f, 0.5f}, {x, y}, size};
    }

    // Sprites are shared records: one per shape name for the whole process.
    static std::shared_ptr<const platform::Sprite> Shape(std::string_view name);

    // An object with a RectTransform placed by `box`.
    static platform::GameObject* Node(const std::string& name, platform::Transform* parent, const Box& box);
    // An object stretched over the whole of its parent.
    static platform::GameObject* Fill(const std::string& name, platform::Transform* parent);
    // The object at `path` below `canvas`. The scenes' names give full paths that start at the canvas
    // ("GameCanvas/DrivingUi/Minimap"); that first step is the canvas itself and is left out. Null when
    // there is none.
    static platform::Transform* BelowCanvas(platform::Transform& canvas, std::string_view path);

    // A picture on `object`. Only pictures that `catch_taps` stop a press; the others let it through to
    // the controls beneath.
    static platform::Image* Picture(platform::GameObject& object, std::string_view sprite,
                                    const platform::Color& color, bool catch_taps = false);
    static platform::Text* Label(const std::string& name, platform::Transform* parent, const Box& box,
                                 const std::string& text, int font_size,
                                 platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter,
                                 const platform::Color& color = kText, bool bold = false);

    // A label stretched over the whole of its parent, so it follows wherever the layout puts that.
    static platform::Text* FilledLabel(const std::string& name, platform::Transform* parent,
                                       const std::string& text, int font_size,
                                       platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter,
                                       const platform::Color& color = kText, bool bold = false);

    // A rounded button with a centred caption (the child "Label").
    static platform::Button* PushButton(const std::string& name, platform::Transform* parent, const Box& box,
                                        const std::string& caption, const platform::Color& color,
                                        int font_size = 24);

    // A vertical lever from 0 at the bottom to 1 at the top, or, with `notches`, through the whole
    // numbers 0..notches with a tick at each.
    static platform::Slider* Lever(const std::string& name, platform::Transform* parent, const Box& box,
                                   const platform::Color& fill, int notches = 0);

    // A panel over the run: a full-screen backdrop that takes every tap, with a centred card of
    // `card_size` drawn first. The panel's widgets go straight under the returned object, placed from
    // the screen's centre.
    static platform::GameObject* Panel(const std::string& name, platform::Transform* parent,
                                       platform::Vector2 card_size);
};
