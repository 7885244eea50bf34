#include "content/scenes/RunSounds.h"

#include "ambience/SoundController.h"
#include "content/segments/SegmentStyle.h"
#include "content/sounds/SoundLibrary.h"
#include "driving/MainController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

using platform::AudioSource;
using Sound = SoundLibrary::Sound;

namespace {

// The rumble of the tunnel the run starts in; arriving at a platform fades it from here.
constexpr float kTunnelVolume = 0.5f;

// Loops run from the start and are only turned up and down; one-shots wait to be played.
AudioSource* Source(const char* name, platform::Transform* parent, Sound sound) {
    auto* source = platform::GameObject::Create(name, parent)->AddComponent<AudioSource>();
    source->clip = SoundLibrary::Get(sound);
    source->loop = SoundLibrary::Loops(sound);
    source->playOnAwake = source->loop;
    return source;
}

}  // namespace

void RunSounds::Build(MainController& controller, const SegmentStyle& style) {
    platform::GameObject* root = platform::GameObject::Create("Sounds");
    platform::Transform* parent = root->transform();
    auto* sounds = root->AddComponent<SoundController>();
    sounds->doors_open = Source("DoorsOpen", parent, Sound::DoorOpen);
    sounds->doors_close = Source("DoorsClose", parent, Sound::DoorClose);
    // No operation plays it yet; the chime is what it would sound.
    sounds->doors_open_announce = Source("DoorsOpenAnnounce", parent, Sound::ClosingChime);
    sounds->doors_close_announce = Source("DoorsCloseAnnounce", parent, Sound::ClosingChime);
    sounds->tunnel = Source("Tunnel", parent, style.tunnel_sound);
    sounds->tunnel->volume = kTunnelVolume;
    sounds->random_station = {Source("AnnouncementA", parent, style.jingles[0]),
                              Source("AnnouncementB", parent, style.jingles[1])};
    controller.snd_controller = sounds;

    controller.train_snd = Source("Motor", parent, Sound::MotorHum);
    // Silent until the train moves; the controller sets it every step from then on.
    controller.train_snd->volume = 0.0f;
    // Started by the controller on a hard brake at speed, not with the scene.
    controller.brakes_snd = Source("Brakes", parent, Sound::BrakeSqueal);
    controller.brakes_snd->playOnAwake = false;
}
