#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/prefs/Setting.h"

namespace platform {

// The prompt asking the player to rate the game in the store, for the whole process. It is plain
// data: the window draws it while it is visible and turns a press on one of its buttons into
// Choose(); headless runs and tests choose from code.
class RateUsDialog {
public:
    enum class Choice { Rate, Later, Never };
    // The buttons, in the order they stand on the prompt.
    static constexpr std::array<Choice, 3> kChoices{Choice::Rate, Choice::Later, Choice::Never};

    // 0 until the player has rated or declined for good; then the prompt is never shown again (the
    // run outcome reads it too).
    static constexpr Setting<int> kRated{"RateUs", 0};
    // The store page "Rate" opens; unset, the game's page on Google Play (DefaultStoreLink).
    static constexpr Setting<std::string> kStoreLink{"RateUsStoreLink", ""};

    struct State {
        bool visible = false;
        std::string title;
        std::string text;
    };

    RateUsDialog() = delete;

    // Opens the prompt, unless kRated says the player is done with it.
    static void Show();
    // Rate: opens the store page and never asks again. Never: never asks again. Later: just closes.
    // A choice while the prompt is closed (a late second press) does nothing.
    static void Choose(Choice choice);

    static const State& state();
    static std::string_view Label(Choice choice);
    // The kStoreLink setting, or the default when it is unset.
    static std::string StoreLink();
    static std::string DefaultStoreLink();
};

}  // namespace platform
