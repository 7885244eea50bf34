#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/WorldField.h"

namespace platform {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace Qor::Plugins::DailyReward {

class DailyRewardScript;

// The daily reward's panel: one star per streak day, lit up to today's, and today's amount. Its
// close button is what claims the reward. The debug panel's buttons act only in a debug build.
//
// The component sits beside `panel`, not on it, so it is awake while the panel is hidden. Each star
// image sits in a slot object of its own (its parent), which stays shown for the days of a week.
class DailyRewardUIHandler : public platform::Component {
public:
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::GameObject> debugPanel;
    platform::Ref<platform::AudioSource> audioSource;
    std::vector<platform::Ref<platform::Image>> stars;
    platform::Ref<platform::Text> SubTitle;
    platform::Ref<platform::Text> DailyCount;
    std::string subTitleValue = "CONGRATULATIONS, TODAY YOU HAVE WON {0}!";
    int countDay = 1;
    int countDayMax = 7;

    // The panel the manager was given, else the first one the scene holds.
    static DailyRewardUIHandler& instance();

    void Start() override;

    void SetActive(bool active);
    void UpdateUI() { UpdateUI(countDay); }
    void UpdateUI(int day);
    void SetStars(int count);
    void SetReward(int day);

    // Opens the panel when today's reward is due.
    void OnClaimClick();
    // Claims, then closes.
    void OnCloseClick();
    // Debug: erases every setting of the game, not only the reward's.
    void OnClearPrefs();
    // Debug: the last claim becomes today's date, unclaimed.
    void OnResetClick();
    void OnAddDayClick();
    void OnAddHourClick();

private:
    friend class DailyRewardScript;
    static constexpr platform::WorldInstance<DailyRewardUIHandler> instance_{};
};

}  // namespace Qor::Plugins::DailyReward
