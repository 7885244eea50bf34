#pragma once

namespace platform {
class Transform;
}  // namespace platform

// The live scene behind the menu's panels: a train standing at a platform of line 1, the camera
// swaying slowly beside it, by day or by night as the player's clock says.
class MenuBackdrop {
public:
    MenuBackdrop() = delete;

    // Whether the menu shows night at this local hour (0 to 23).
    static bool IsNight(int hour);
    static void Build();
};
