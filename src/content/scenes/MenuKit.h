#pragma once
#include <string>

#include <utility>
#include "content/scenes/UiKit.h"

#include "platform/core/Bind.h"
#include "platform/ui/Button.h"

// The shapes the menu's pages share, in the run's interface style and at the same 1280x720
// reference: a page over the live backdrop, its title, its buttons and the way back.
class MenuKit {
public:
    using Box = UiKit::Box;

    static constexpr platform::Color kPlay{0.96f, 0.62f, 0.12f, 1.0f};
    static constexpr platform::Color kWon{0.3f, 0.68f, 0.36f, 1.0f};
    static constexpr platform::Color kQuiet{0.16f, 0.19f, 0.25f, 0.92f};
    static constexpr platform::Color kDanger{0.8f, 0.26f, 0.22f, 1.0f};
    static constexpr int kTitleSize = 46;
    static constexpr int kButtonSize = 28;

    MenuKit() = delete;

    // A page stretched over the screen that fades in each time it is shown; shown or hidden as asked.
    static platform::GameObject* Page(const std::string& name, platform::Transform* parent, bool shown);
    // A dark card for a group of widgets.
    static platform::GameObject* Card(const std::string& name, platform::Transform* parent, const Box& box);
    // The page's title, at the top left.
    static platform::Text* Title(platform::Transform* page, const std::string& text);
    static platform::Button* Button(const std::string& name, platform::Transform* parent, const Box& box,
                                    const std::string& caption,
                                    const platform::Color& color = UiKit::kPanelButton,
                                    int font_size = kButtonSize);
    // The "BACK" button in the page's lower left corner.
    static platform::Button* Back(platform::Transform* page);

    // A press runs `action` with `target` while it lives; a press that outlives it reports the missing
    // target.
    template <class Target, class Action>
    static void OnClick(platform::Button& button, Target& target, Action action) {
        button.onClick += platform::Bind(&target, std::move(action));
    }
    // A press hides `from` and shows `to`.
    static void Opens(platform::Button& button, platform::GameObject& from, platform::GameObject& to);
};
