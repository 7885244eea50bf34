#pragma once
#include <array>
#include <memory>

#include "platform/audio/AudioClip.h"

// The game's sounds, synthesised from code: no sound files ship with the game. Every clip is mono
// float PCM at 44.1 kHz, peak-normalised below full scale, identical on every run, and either starts
// and ends in silence (one-shots) or joins its own start without a click (loops).
class SoundLibrary {
public:
    enum class Sound {
        DoorOpen,       // air valve, the leaves sliding apart, the thud at their stops
        DoorClose,      // the leaves sliding shut, the thud where they meet, the air let out
        ClosingChime,   // two falling tones: stand clear of the doors
        AnnouncementA,  // rising marimba phrase before a station announcement
        AnnouncementB,  // falling vibraphone phrase; the two take turns at the platforms
        TunnelRumble,   // loop: the low roar of a tunnel
        MotorHum,       // loop: traction motor; the speed pitches it from 0.6 to 1
        BrakeSqueal,    // loop: wheels screeching under a hard brake
        Click,          // interface button
        Coin,           // coins earned
        StepPlatformA,  // footsteps on the platform's stone: a heel's click over a dull knock
        StepPlatformB,
        StepCarA,  // footsteps on a car's rubber floor: a soft, hollow thump
        StepCarB,
        TunnelRumbleTube,   // loop: a small iron tube, tight round the train: higher, ringing, rattling
        TunnelRumbleVault,  // loop: a wide masonry vault: a deep, hollow roar with a long echo
        JingleTubeA,        // three bright bell tones going up before an announcement
        JingleTubeB,        // three bells of another chord coming down
        JingleVaultA,       // a four-note glockenspiel call, up a fifth and back
        JingleVaultB,       // a softer three-note answer on the vibraphone
        GradeFair,          // a stop's grade: one low tone
        GradeGood,          // two tones rising
        GradeGreat,         // three tones rising
        GradePerfect,       // a quick arpeggio up to a ringing octave
        WheelRatchet,       // loop: the reward wheel's pointer flapping over its pegs; pitch sets the pace
        RewardFanfare,      // rising bell arpeggio: a gift is waiting
        Horn,               // loop: the cab's two-tone horn, sounding while it is held
    };
    static constexpr std::array kAll = {
        Sound::DoorOpen,      Sound::DoorClose,    Sound::ClosingChime,     Sound::AnnouncementA,
        Sound::AnnouncementB, Sound::TunnelRumble, Sound::MotorHum,         Sound::BrakeSqueal,
        Sound::Click,         Sound::Coin,         Sound::StepPlatformA,    Sound::StepPlatformB,
        Sound::StepCarA,      Sound::StepCarB,     Sound::TunnelRumbleTube, Sound::TunnelRumbleVault,
        Sound::JingleTubeA,   Sound::JingleTubeB,  Sound::JingleVaultA,     Sound::JingleVaultB,
        Sound::GradeFair,     Sound::GradeGood,    Sound::GradeGreat,       Sound::GradePerfect,
        Sound::WheelRatchet,  Sound::RewardFanfare, Sound::Horn};

    // The shared clip of `sound`. Its samples are synthesised the first time they are read (by an audio
    // output; headless runs never do). Sources share it; nothing may change it.
    static std::shared_ptr<platform::AudioClip> Get(Sound sound);
    // A clip of its own with the same samples as Get's, synthesised now.
    static std::shared_ptr<platform::AudioClip> Synthesize(Sound sound);
    // True for the clips made to be played with loop on.
    static bool Loops(Sound sound);
};
