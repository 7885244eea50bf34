#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

// A carousel of the catalogue's trains, one model shown at a time, with its base values, its price
// and the buttons to buy it or start with it.
class SelectTrainMenu : public platform::Component {
public:
    // One object per catalogue train; the shown one is active.
    std::vector<platform::Ref<platform::GameObject>> trains;
    platform::Ref<platform::Text> speed_val;
    platform::Ref<platform::Text> brakes_val;
    platform::Ref<platform::Text> capa_val;
    platform::Ref<platform::Text> price_text;
    platform::Ref<platform::Text> coins_text;
    platform::Ref<platform::GameObject> go_button;
    platform::Ref<platform::GameObject> price_button;
    platform::Ref<platform::Button> next_button;
    platform::Ref<platform::Button> prev_button;
    int selected_train = 0;

    void OnEnable() override;

    void NextTrain();
    void PrevTrain();
    void Buy();
    void UpdateHUDs();

private:
    void Switch(int step);
};
