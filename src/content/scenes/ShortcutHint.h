#pragma once
#include "platform/core/Component.h"
#include "platform/prefs/Setting.h"

namespace platform {
class Transform;
}

// The keyboard's cab shortcuts, shown over the driving view to a player who uses a keyboard (from
// the first key pressed, in the menu or in the run) until they have driven with them in sight for a
// while; a player who only taps or clicks never sees it. It takes no taps, so the controls under it
// stay in reach; the stored kShown, written once it has been seen, keeps it from
// coming back.
class ShortcutHint : public platform::Component {
public:
    // 1 once the hint has been shown.
    static constexpr platform::Setting<int> kShown{"shortcutsShown", 0};
    // Seconds of running (not paused) play it stays for.
    static constexpr float kShowFor = 15.0f;

    // Builds the hint under `canvas`, there to be shown only if it has never been seen.
    static ShortcutHint* Build(platform::Transform* canvas);

    void Update() override;

private:
    float shown_for_ = 0.0f;
    bool seen_ = false;
};
