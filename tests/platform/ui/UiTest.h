#pragma once
// Builds small interfaces for widget tests: a canvas at the reference resolution and boxes on it.
// On the default 1280 x 720 screen one canvas unit is one pixel, so a box at anchoredPosition p
// (centre anchors) covers the screen around (640, 360) + p.
#include <string>

#include "platform/app/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace platform::ui_test {

// Sets the process-wide screen size for one test and puts the previous one back.
class ScreenSize {
public:
    ScreenSize(int width, int height) : width_(Screen::width()), height_(Screen::height()) {
        Screen::SetSize(width, height);
    }
    ~ScreenSize() { Screen::SetSize(width_, height_); }
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;

private:
    int width_;
    int height_;
};

inline constexpr Vector2 kScreenCentre{640.0f, 360.0f};

class UiTest : public WorldTest {
protected:
    GameObject* MakeCanvas(const std::string& name = "Canvas", int sorting_order = 0) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        object->AddComponent<Canvas>()->sortingOrder = sorting_order;
        return object;
    }

    // A box with a raycast-target image, centred at `position` from the parent's centre.
    GameObject* MakeBox(const std::string& name, GameObject* parent, Vector2 position = Vector2(0.0f),
                        Vector2 size = Vector2(100.0f)) {
        GameObject* object = GameObject::Create(name, parent->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        object->AddComponent<Image>();
        return object;
    }

    EventSystem& events() { return world.Service<EventSystem>(); }
};

}  // namespace platform::ui_test
