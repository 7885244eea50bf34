#pragma once

class MenuController;
class BackdropDrift;

namespace platform {
class Transform;
}  // namespace platform

// The train and upgrade screen (the last stop before a run) and the shop of trains. Both show the
// selected train turning in the backdrop's showroom.
class UpgradePages {
public:
    UpgradePages() = delete;

    static void Build(platform::Transform* canvas, MenuController& menu, BackdropDrift& drift,
                      bool upgrades_shown);
};
