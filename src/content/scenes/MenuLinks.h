#pragma once
#include "platform/core/Transform.h"

class MenuController;

// What leads out of the game from the menu: the banner of another of our games at the foot of the
// start panel, and the privacy, sharing and more-games buttons of the settings page.
class MenuLinks {
public:
    MenuLinks() = delete;

    // The banner under `footer`; hidden until its picture has come.
    static void Banner(platform::Transform* footer);
    // The link buttons under `extras`.
    static void Settings(platform::Transform* extras, const MenuController& menu);
};
