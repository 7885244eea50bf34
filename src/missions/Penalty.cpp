/*
 * Fills in the banner, shows it at full alpha and leaves a routine to fade and hide it.
 */
#include "missions/Penalty.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void Penalty::Show(const std::string& type, int value) {
    type_label->text = type;
    value_label->text = std::to_string(value);
    alpha_group->alpha = 1.0f;
    gameObject()->SetActive(true);
    // An earlier fade left running would dim and hide the new banner early.
    StopCoroutine(fade_);
    fade_ = StartCoroutine(Fade());
}

platform::Routine Penalty::Fade() {
    co_await platform::WaitForSeconds(3.0f);
    float t = 1.0f;
    while (t > 0.0f) {
        alpha_group->alpha = t;
        t -= platform::Time::deltaTime();
        co_await platform::NextFrame();
    }
    gameObject()->SetActive(false);
}
