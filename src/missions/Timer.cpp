/*
 * Drives the countdown as a coroutine that updates the label once a second and calls method at the
 * end. Init starts it, and Stop ends it before method can run.
 */
#include "missions/Timer.h"

#include <utility>

#include "platform/core/GameObject.h"

void Timer::Init(int time, std::function<void()> method) {
    gameObject()->SetActive(true);
    this->time = time;
    left_ = time;
    this->method = std::move(method);
    countdown_ = StartCoroutine(Countdown());
}

void Timer::Stop() {
    // left_ is not touched, so TimeLeft keeps giving the second at which the clock was held.
    StopCoroutine(countdown_);
}

std::string Timer::TimeToString(int time) {
    // 125 gives 2 minutes and 5 seconds, shown as "2 : 05".
    const int minutes = time / 60;
    const int seconds = time % 60;
    return std::to_string(minutes) + " : " + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

platform::Routine Timer::Countdown() {
    // The label shows "0 : 01" for the last second; 0 itself is never shown, the loss comes instead.
    for (int t = time; t > 0; --t) {
        left_ = t;
        label->text = TimeToString(t);
        co_await platform::WaitForSeconds(1.0f);
    }
    left_ = 0;
    if (method) method();
}
