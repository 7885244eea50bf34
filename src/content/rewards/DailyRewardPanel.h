#pragma once

namespace platform {
class Transform;
}

namespace Qor::Plugins::DailyReward {
class DailyRewardScript;
}

// The daily reward as the menu shows it: a card over the menu with a star for each day of the week's
// streak, lit up to today's, each day's amount, today's gift in large figures and the button that
// claims it; beside it, in debug builds only, the debug panel with the reward's clock and the
// buttons that move it. The manager opens the card by itself when the gift is due.
//
// Built under `parent` as "DailyReward" (always active; the card is its child "Panel", the debug
// panel "DebugPanel"), so it draws over whatever `parent`'s earlier children hold.
class DailyRewardPanel {
public:
    static constexpr const char* kName = "DailyReward";

    DailyRewardPanel() = delete;

    static Qor::Plugins::DailyReward::DailyRewardScript& Build(platform::Transform* parent);
};
