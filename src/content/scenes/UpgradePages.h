#pragma once

class MenuController;

namespace platform {
class Transform;
}  // namespace platform

// The train and upgrade screen (the last stop before a run) and the shop of trains.
class UpgradePages {
public:
    UpgradePages() = delete;

    static void Build(platform::Transform* canvas, MenuController& menu, bool upgrades_shown);
};
