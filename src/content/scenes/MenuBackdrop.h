#pragma once

class BackdropDrift;

// The live scene behind the menu's panels: a train standing at a platform of line 1, the camera
// swaying slowly beside it, by day or by night as the player's clock says.
class MenuBackdrop {
public:
    MenuBackdrop() = delete;

    // Whether the menu shows night at this local hour (0 to 23).
    static bool IsNight(int hour);
    // Returns the camera's drift, which the train pages send to the showroom.
    static BackdropDrift& Build();
};
