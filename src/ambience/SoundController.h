#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioSource;
}

// The event sounds of a run: door chimes and noises, station announcements while the train stands at
// a platform, and the tunnel rumble fading in between stations. The driving controller says when;
// this only times the sounds. Engine and brake sounds follow the speed and belong to the controller.
//
// Nothing here stops an earlier routine: a quick leave-and-arrive runs both fades at once, each
// writing the rumble's volume every frame until it ends, and quick successive arrivals overlap their
// announcements.
class SoundController : public platform::Component {
public:
    platform::Ref<platform::AudioSource> doors_open;
    platform::Ref<platform::AudioSource> doors_close;
    platform::Ref<platform::AudioSource> doors_open_announce;  // the scene has it; no operation plays it
    platform::Ref<platform::AudioSource> doors_close_announce;
    // A playing loop: only its volume is set here.
    platform::Ref<platform::AudioSource> tunnel;
    // Two announcements (0 and 1), taking turns.
    std::vector<platform::Ref<platform::AudioSource>> random_station;

    bool on_station = false;
    // Scene data that no operation reads.
    bool train_stop = true;
    float speed = 0.0f;
    bool axelerating = false;
    float max_axelerating_speed = 0.0f;

    // Which announcement plays next: 1 while false. Carried from station to station, so the two
    // alternate over the whole run.
    bool cycle_bool = false;

    void OpenDoors();
    // close_doors_methos is what the controller does once the doors are shut.
    void CloseDoors(std::function<void()> close_doors_methos);
    void EnterStation();
    void LeaveStation();

private:
    platform::Routine cr_OpenDoors();
    platform::Routine cr_CloseDoors(std::function<void()> close_doors_methos);
    platform::Routine cr_Announce();
    // Writes `from` at once, then moves it by a fifth of the frame time each frame while it is
    // on this side of `to`; the last value written is the last one short of `to`.
    platform::Routine cr_TunnelFade(float from, float to);
};
