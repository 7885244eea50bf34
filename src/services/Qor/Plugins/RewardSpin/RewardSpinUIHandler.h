#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/WorldField.h"

namespace platform {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace Qor::Plugins::RewardSpin {

class RewardSpinScript;

// The reward wheel's panel: the buttons that open it, the spin button, the coin counter and the win
// and lose pop-ups. The spin button asks for a rewarded advertisement; the advertisement's reward
// starts the spin, and its end (watched or not) reopens the panel with the buttons disabled until
// the next advertisement is ready.
//
// The component sits beside `panel`, not on it, so it hears the advertising events while the wheel
// is closed.
class RewardSpinUIHandler : public platform::Component {
public:
    std::vector<platform::Ref<platform::Button>> spinWheelBtn;
    platform::Ref<platform::Text> moneyText;
    platform::Ref<platform::Button> spinBtn;
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::GameObject> popupWin;
    platform::Ref<platform::GameObject> popupLose;
    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::Text> textCount;
    // [0] titles a win of segment 0, [1] every other win; "{0}" is the coins.
    std::vector<std::string> formatTitle;
    platform::Ref<platform::AudioSource> soundCoins;

    // The panel the manager was given, else the first one the scene holds.
    static RewardSpinUIHandler& instance();

    // Wires the buttons and the advertising events; the manager calls it on its creation.
    void Init();
    // Opens the wheel.
    void InitSpin();
    // Shows the panel; hiding first dismisses a pop-up that is showing, and only then the panel.
    void SetActive(bool active);
    void OnClickSpin();
    // Does nothing while the wheel turns: the prize of a watched advertisement is not thrown away.
    void OnCloseClick();
    // Opens the wheel if it was closed meanwhile, starts the spin and locks SPIN while the wheel turns.
    void ActivateSpin();
    void SpinCompleted();
    void SetReward(int idItem, int count);
    void AddMoney(int count);

    // The readiness poll found an advertisement. The spin button waits for a turning wheel to stop,
    // or an advertisement watched now would earn a spin that is refused.
    void EnableButtons();

private:
    friend class RewardSpinScript;
    static constexpr platform::WorldInstance<RewardSpinUIHandler> instance_{};

    platform::ScopedConnection on_completed_;
    platform::ScopedConnection on_hidden_;
};

}  // namespace Qor::Plugins::RewardSpin
