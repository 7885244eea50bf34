#include "ambience/SoundController.h"

#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace {

constexpr float kTunnelVolume = 0.5f;
// Volume change per second of frame time: a full fade takes about 2.5 seconds.
constexpr float kFadeRate = 1.0f / 5.0f;

}  // namespace

void SoundController::OpenDoors() {
    StartCoroutine(cr_OpenDoors());
}

void SoundController::CloseDoors(std::function<void()> close_doors_methos) {
    StartCoroutine(cr_CloseDoors(std::move(close_doors_methos)));
}

void SoundController::EnterStation() {
    on_station = true;
    StartCoroutine(cr_TunnelFade(kTunnelVolume, 0.0f));
    StartCoroutine(cr_Announce());
}

void SoundController::LeaveStation() {
    on_station = false;
    StartCoroutine(cr_TunnelFade(0.0f, kTunnelVolume));
}

platform::Routine SoundController::cr_OpenDoors() {
    doors_open->Play();
    co_await platform::WaitForSeconds(1.0f);
}

platform::Routine SoundController::cr_CloseDoors(std::function<void()> close_doors_methos) {
    doors_close_announce->Play();
    co_await platform::WaitForSeconds(0.5f);
    doors_close->Play();
    if (close_doors_methos) close_doors_methos();
}

// The first announcement plays even if the train has left during the first wait.
platform::Routine SoundController::cr_Announce() {
    // Integer ranges leave out their top: whole seconds 4 to 7, later 30 to 39.
    co_await platform::WaitForSeconds(static_cast<float>(platform::Random::Range(4, 8)));
    for (;;) {
        random_station.at(cycle_bool ? 0 : 1)->Play();
        cycle_bool = !cycle_bool;
        if (!on_station) co_return;
        co_await platform::WaitForSeconds(static_cast<float>(platform::Random::Range(30, 40)));
        if (!on_station) co_return;
    }
}

platform::Routine SoundController::cr_TunnelFade(float from, float to) {
    const bool rising = to > from;
    float v = from;
    while (rising ? v < to : v > to) {
        tunnel->volume = v;
        v += (rising ? kFadeRate : -kFadeRate) * platform::Time::deltaTime();
        co_await platform::NextFrame();
    }
}
