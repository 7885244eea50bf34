/*
 * Puts a graded stop on screen with its chime, then hides it through a routine while a stored end
 * time answers TimeLeft.
 */
#include "missions/GradeBanner.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void GradeBanner::Show(const StopGrade::Graded& stop) {
    label->text = StopGrade::Banner(stop.distance, stop.grade);
    gameObject()->SetActive(true);
    if (sound) sound->PlayOneShot(chimes[static_cast<size_t>(stop.grade)]);
    hide_at_ = platform::Time::time() + kShownFor;
    // The earlier routine must go first, or it would hide the new banner too soon.
    StopCoroutine(hide_);
    hide_ = StartCoroutine(HideLater());
}

bool GradeBanner::Showing() const {
    return gameObject()->activeSelf();
}

float GradeBanner::TimeLeft() const {
    return Showing() ? std::max(0.0f, hide_at_ - platform::Time::time()) : 0.0f;
}

platform::Routine GradeBanner::HideLater() {
    co_await platform::WaitForSeconds(kShownFor);
    gameObject()->SetActive(false);
}
