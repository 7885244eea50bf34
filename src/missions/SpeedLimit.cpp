/*
 * Runs a speed-limit zone from the draw to the reports. Activate picks the limit, shows the sign
 * and starts the Blink routine, which sets started and raises OnArmed after its last blink. From
 * then on Update raises OnBrake in each frame where the displayed speed is above check_speed,
 * until Hide clears active.
 */
#include "missions/SpeedLimit.h"

#include <charconv>
#include <string>

#include "driving/MainController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

// Each blink is one second dark and one second lit, so 5 of them make the ten seconds.
constexpr int kBlinks = 5;

// The shortest text that reads back as the same number: "60", "42.5".
std::string Shortest(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the text must be cut at result.ptr.
    return std::string(buffer, result.ptr);
}

}  // namespace

void SpeedLimit::Activate() {
    if (SpeedTypes.empty()) {
        platform::Log::Warning("SpeedLimit " + gameObject()->Path() + ": no limits; using 40, 50, 60");
        SpeedTypes = DefaultSpeedTypes();
    }
    check_speed =
        SpeedTypes[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(SpeedTypes.size())))];
    label->text = Shortest(check_speed);
    the_sign->SetActive(true);
    gameObject()->SetActive(true);
    active = true;
    // A zone started again while blinking blinks from the beginning, not to the old routine's end.
    StopCoroutine(blink_);
    blink_ = StartCoroutine(Blink());
}

void SpeedLimit::Hide() {
    active = false;
    // A blink still under way must end here, or it could raise OnArmed for a hidden zone.
    StopCoroutine(blink_);
    gameObject()->SetActive(false);
    the_sign->SetActive(false);
}

bool SpeedLimit::BrakeLimit() const {
    return MainController::Instance->kmh() > check_speed;
}

void SpeedLimit::Update() {
    if (active && started && BrakeLimit()) OnBrake();
}

platform::Routine SpeedLimit::Blink() {
    started = false;
    for (int i = 0; i < kBlinks; ++i) {
        the_sign->SetActive(false);
        co_await platform::WaitForSeconds(1.0f);
        the_sign->SetActive(true);
        co_await platform::WaitForSeconds(1.0f);
    }
    started = true;
    OnArmed(check_speed);
}
