#pragma once

// The main menu's controller.
class MenuController {
public:
    // Set by a run that leaves for the upgrade screen: the menu opens on it instead of the title.
    static bool load_upgrade;
};
