#pragma once

class MenuController;

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// The menu's pages, each built under the menu's canvas and bound to its controller. Every page but
// the start panel has its way back.
class MenuPages {
public:
    MenuPages() = delete;

    // The coin balance over every page.
    static void CoinBar(platform::Transform* canvas, MenuController& menu);
    static void Start(platform::Transform* canvas, MenuController& menu, bool shown);
    // One card per stored line with its missions and its free ride, two cards a page.
    static void Lines(platform::Transform* canvas, MenuController& menu);
    // The fifteen missions of the chosen line.
    static void Missions(platform::Transform* canvas, MenuController& menu);
    static void Settings(platform::Transform* canvas, MenuController& menu);
    static void Loading(platform::Transform* canvas, MenuController& menu);
};
