// The OpenAL backend against OpenAL Soft's wave-file writer: what the engine's sources say is what
// comes out, and without a device the game runs on in silence.
//
// OpenAL Soft reads its configuration once, at its first use in the process, so this program must
// not touch OpenAL before the fixture has written the configuration.
#include "platform/al/AlAudio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// What one session wrote, channel by channel.
struct Capture {
    double left_rms = 0.0;
    double right_rms = 0.0;
    double peak = 0.0;
    size_t frames = 0;
};

// Reads the 16-bit stereo data chunk the writer was configured for.
Capture ReadCapture(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string text(bytes.begin(), bytes.end());
    const size_t data = text.find("data");
    Capture capture;
    if (data == std::string::npos) return capture;
    double left = 0.0, right = 0.0;
    for (size_t at = data + 8; at + 4 <= bytes.size(); at += 4) {
        int16_t l, r;
        std::memcpy(&l, &bytes[at], 2);
        std::memcpy(&r, &bytes[at + 2], 2);
        const double lf = l / 32768.0, rf = r / 32768.0;
        left += lf * lf;
        right += rf * rf;
        capture.peak = std::max({capture.peak, std::fabs(lf), std::fabs(rf)});
        ++capture.frames;
    }
    if (capture.frames) {
        capture.left_rms = std::sqrt(left / capture.frames);
        capture.right_rms = std::sqrt(right / capture.frames);
    }
    return capture;
}

// A second of 440 Hz at half scale: whole cycles, so it loops cleanly.
std::vector<float> ToneSamples() {
    std::vector<float> samples(44100);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * i / 44100.0));
    return samples;
}

std::shared_ptr<AudioClip> Tone() {
    return std::make_shared<AudioClip>("tone", ToneSamples(), 44100);
}

// The same tone made on demand, as the game's sounds are.
std::shared_ptr<AudioClip> ToneOnDemand() {
    return std::make_shared<AudioClip>("tone", 44100, ToneSamples, 44100);
}

// The pieces a case arranges before the frames run.
struct Stage {
    World& world;
    AlAudio& audio;
    Transform& ears;
    AudioSource& speaker;
};

struct Case {
    const char* what;
    std::function<void(Stage&)> arrange;
    enum Heard { Loud, Silent, RightLouder, LeftLouder } heard;
};

class AlAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = fs::temp_directory_path() / ("metro-alaudio-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        std::ofstream(folder_ / "alsoft.conf") << "[general]\ndrivers = wave\nchannels = stereo\n"
                                               << "sample-type = int16\nfrequency = 44100\n\n[wave]\nfile = "
                                               << (folder_ / "out" / "capture.wav").string() << "\n";
        setenv("ALSOFT_CONF", (folder_ / "alsoft.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    // The writer's file can only be created while its folder exists: without it there is no device.
    static void SetDevicePresent(bool present) {
        if (present)
            fs::create_directories(folder_ / "out");
        else
            fs::remove_all(folder_ / "out");
    }
    static fs::path CapturePath() { return folder_ / "out" / "capture.wav"; }

    // A fresh world with a listener and one looping speaker; `arrange` sets the case up, then a
    // third of a second of frames runs in real time, as in the window app.
    static Capture Session(const std::function<void(Stage&)>& arrange) {
        World world;
        GameObject* camera = GameObject::Create("camera");
        camera->AddComponent<AudioListener>();
        auto* speaker = GameObject::Create("speaker")->AddComponent<AudioSource>();
        speaker->playOnAwake = false;
        speaker->clip = Tone();
        speaker->loop = true;

        AlAudio audio;
        EXPECT_TRUE(audio.Open());
        Stage stage{world, audio, *camera->transform(), *speaker};
        arrange(stage);
        for (int frame = 0; frame < 15; ++frame) {
            Loop::Frame(world, 0.02);
            audio.Update(world);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        audio.Close();
        return ReadCapture(CapturePath());
    }

    static fs::path folder_;
};

fs::path AlAudioTest::folder_;

TEST_F(AlAudioTest, FollowsTheEngineSources) {
    SetDevicePresent(true);
    const Case cases[] = {
        {"a playing loop", [](Stage& s) { s.speaker.Play(); }, Case::Loud},
        {"a one-shot", [](Stage& s) { s.speaker.PlayOneShot(s.speaker.clip); }, Case::Loud},
        {"a muted source",
         [](Stage& s) {
             s.speaker.mute = true;
             s.speaker.Play();
         },
         Case::Silent},
        {"a paused source",
         [](Stage& s) {
             s.speaker.Play();
             s.speaker.Pause();
         },
         Case::Silent},
        {"listener volume 0",
         [](Stage& s) {
             AudioListener::SetVolume(0.0f);
             s.speaker.Play();
         },
         Case::Silent},
        {"listener paused",
         [](Stage& s) {
             AudioListener::SetPause(true);
             s.speaker.Play();
         },
         Case::Silent},
        {"master volume 0",
         [](Stage& s) {
             s.audio.SetMasterVolume(0.0f);
             s.speaker.Play();
         },
         Case::Silent},
        {"placed to the right",
         [](Stage& s) {
             s.speaker.spatialBlend = 1.0f;
             s.speaker.transform()->SetPosition({1.0f, 0.0f, 0.0f});
             s.speaker.Play();
         },
         Case::RightLouder},
        {"placed to the right of a listener turned round",
         [](Stage& s) {
             s.ears.SetEulerAngles({0.0f, 180.0f, 0.0f});
             s.speaker.spatialBlend = 1.0f;
             s.speaker.transform()->SetPosition({1.0f, 0.0f, 0.0f});
             s.speaker.Play();
         },
         Case::LeftLouder},
        {"flat, whatever the placing",
         [](Stage& s) {
             s.speaker.transform()->SetPosition({1.0f, 0.0f, 0.0f});
             s.speaker.Play();
         },
         Case::Loud},
    };
    for (const Case& c : cases) {
        const Capture heard = Session(c.arrange);
        SCOPED_TRACE(c.what);
        ASSERT_GT(heard.frames, 0u);
        const double louder = std::max(heard.left_rms, heard.right_rms);
        switch (c.heard) {
            case Case::Loud:
                EXPECT_GT(louder, 0.02);
                EXPECT_NEAR(heard.left_rms, heard.right_rms, 0.1 * louder);
                break;
            case Case::Silent:
                EXPECT_LT(heard.peak, 1e-3);
                break;
            case Case::RightLouder:
                EXPECT_GT(heard.right_rms, 0.02);
                EXPECT_GT(heard.right_rms, 2.0 * heard.left_rms);
                break;
            case Case::LeftLouder:
                EXPECT_GT(heard.left_rms, 0.02);
                EXPECT_GT(heard.left_rms, 2.0 * heard.right_rms);
                break;
        }
    }
}

// Made ahead on the preparer's thread, heard as any clip, and its float copy let go once OpenAL has
// its own; a later read makes it again, the same.
TEST_F(AlAudioTest, AClipMadeAheadIsHeardAndLetGoOnceUploaded) {
    SetDevicePresent(true);
    const auto clip = ToneOnDemand();
    const Capture heard = Session([&](Stage& s) {
        s.speaker.clip = clip;
        s.audio.Prepare(s.world);
        s.speaker.Play();
    });
    ASSERT_GT(heard.frames, 0u);
    EXPECT_GT(std::max(heard.left_rms, heard.right_rms), 0.02);
    EXPECT_FALSE(clip->made());
    EXPECT_EQ(clip->samples(), ToneSamples());
}

// Four half-scale tones in step would add up to twice full scale; the mix keeps under -1 dBFS.
TEST_F(AlAudioTest, TheMixPeaksUnderOneDecibelBelowFullScale) {
    SetDevicePresent(true);
    const Capture heard = Session([](Stage& s) {
        s.speaker.Play();
        for (int i = 0; i < 3; ++i) {
            auto* more = GameObject::Create("more")->AddComponent<AudioSource>();
            more->playOnAwake = false;
            more->clip = s.speaker.clip;
            more->loop = true;
            more->Play();
        }
    });
    ASSERT_GT(heard.frames, 0u);
    EXPECT_GT(heard.peak, 0.5);
    EXPECT_LT(heard.peak, std::pow(10.0, -1.0 / 20.0));
}

TEST_F(AlAudioTest, WithoutADeviceLogsOnceAndRunsSilent) {
    SetDevicePresent(false);
    std::vector<std::string> errors;
    const Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    {
        World world;
        auto* speaker = GameObject::Create("speaker")->AddComponent<AudioSource>();
        speaker->clip = Tone();
        AlAudio audio;
        EXPECT_FALSE(audio.Open());
        EXPECT_FALSE(audio.isOpen());
        speaker->Play();
        for (int frame = 0; frame < 3; ++frame) {
            Loop::Frame(world, 0.02);
            audio.Update(world);
        }
        audio.SetMasterVolume(0.5f);
        audio.Close();
        EXPECT_TRUE(speaker->isPlaying());
    }
    Log::SetSink(previous);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
