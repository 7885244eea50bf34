/*
 * Checks when SoundController starts the door and platform sounds and how it fades the tunnel
 * sound. Tests call its door and station methods directly, then let Run step the world frame by
 * frame while Note compares each source's current voice with the last one seen. New voices go into
 * a list with their game time, which the tests compare by name and by gap. The tunnel is judged by
 * its volume instead.
 */
#include "ambience/SoundController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "support/WorldFixture.h"

namespace {

using platform::AudioSource;
using platform::GameObject;

class SoundControllerTest : public WorldTest {
protected:
    struct Played {
        std::string source;
        double at;  // game time
    };

    SoundControllerTest() {
        platform::World::ConstructionScope scope(world);
        root = GameObject::Create("Sounds");
        sounds = root->AddComponent<SoundController>();
        sounds->doors_open = Source("doors_open");
        sounds->doors_close = Source("doors_close");
        sounds->doors_open_announce = Source("doors_open_announce");
        sounds->doors_close_announce = Source("doors_close_announce");
        sounds->random_station = {Source("station 0"), Source("station 1")};
        tunnel = Source("tunnel");
        tunnel->loop = true;
        sounds->tunnel = tunnel;
    }

    AudioSource* Source(const std::string& name) {
        auto* source = GameObject::Create(name, root->transform())->AddComponent<AudioSource>();
        // A source that played by itself on waking would be noted as if the controller had started
        // it.
        source->playOnAwake = false;
        source->clip = clip;
        sources.push_back(source);
        return source;
    }

    double Now() const { return world.time().time; }

    // Steps frame by frame, noting each sound started.
    void Run(double seconds) {
        // The small subtraction keeps a rounding error in the division from adding a frame: a
        // quotient a hair above 3 still gives 3 frames.
        const int frames = static_cast<int>(std::ceil(seconds / world.time().fixed_delta_time - 1e-9));
        for (int i = 0; i < frames; ++i) {
            Note();
            Step(1);
        }
        // Catches a sound started by the last step, which the note at the top of the loop no
        // longer reaches.
        Note();
    }
    void Note() {
        for (AudioSource* source : sources) {
            const AudioSource::Voice* voice = source->mainVoice();
            // A source not seen before has 0 in the map, so a first voice counts as new only if
            // its id is not 0.
            if (!voice || voice->id == last_voice[source]) continue;
            last_voice[source] = voice->id;
            // Sounds found in the same pass are listed in the order the sources were made, not the
            // order they started.
            played.push_back({source->gameObject()->name, Now()});
        }
    }
    std::vector<std::string> PlayedNames() const {
        std::vector<std::string> names;
        for (const Played& p : played) names.push_back(p.source);
        return names;
    }

    std::shared_ptr<platform::AudioClip> clip =
        std::make_shared<platform::AudioClip>("beep", std::vector<float>(44100, 0.1f));
    GameObject* root = nullptr;
    SoundController* sounds = nullptr;
    AudioSource* tunnel = nullptr;
    std::vector<AudioSource*> sources;
    std::map<AudioSource*, uint64_t> last_voice;
    std::vector<Played> played;
};

TEST_F(SoundControllerTest, DoorsOpenAtOnceAndCloseHalfASecondAfterTheChime) {
    sounds->OpenDoors();
    int shut = 0;
    sounds->CloseDoors([&shut] { ++shut; });
    Note();
    EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"doors_open", "doors_close_announce"}));
    // The two runs end about 0.46 and 0.52 seconds after the chime, either side of the half
    // second.
    Run(0.46);
    EXPECT_EQ(shut, 0);
    Run(0.06);
    EXPECT_EQ(shut, 1);
    EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"doors_open", "doors_close_announce", "doors_close"}));
}

// Seeds give different waits; every one must stay inside the ranges.
TEST_F(SoundControllerTest, StandingAtAPlatformAnnouncesInTurnsEvery30To39Seconds) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        platform::Random::InitState(seed);
        played.clear();
        // Puts the turn back so that each seed begins with station 1, whatever number of
        // announcements the previous seed made.
        sounds->cycle_bool = false;
        sounds->EnterStation();
        const double arrived = Now();
        // The first announcement comes after 4 to 7 seconds and the second by 46 at the latest. A
        // third falls between 64 and 85, so 80 seconds hold two or three.
        Run(80.0);
        sounds->LeaveStation();

        ASSERT_GE(played.size(), 2u);
        ASSERT_LE(played.size(), 3u);
        EXPECT_GE(played[0].at - arrived, 4.0 - 1e-3);
        EXPECT_LE(played[0].at - arrived, 7.0 + 0.03);
        for (size_t i = 0; i < played.size(); ++i) {
            EXPECT_EQ(played[i].source, i % 2 == 0 ? "station 1" : "station 0");
            if (i == 0) continue;
            EXPECT_GE(played[i].at - played[i - 1].at, 30.0 - 0.03);
            EXPECT_LE(played[i].at - played[i - 1].at, 39.0 + 0.03);
        }
        // Longer than the longest wait of 39 seconds, so nothing still pending can spill into the
        // next seed's list.
        Run(40.0);  // the announcements end with the stop
    }
}

TEST_F(SoundControllerTest, LeavingEarlyStillAnnouncesOnceAndTheTurnCarriesOn) {
    sounds->EnterStation();
    Run(1.0);
    // One second is short of the earliest announcement at 4, so the stop ends while the first wait
    // is still running.
    sounds->LeaveStation();
    Run(60.0);
    EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"station 1"}));

    sounds->EnterStation();
    Run(8.0);
    EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"station 1", "station 0"}));
}

TEST_F(SoundControllerTest, TheTunnelFadesInFromSilenceAndOutFromHalfVolume) {
    tunnel->volume = 0.3f;
    sounds->LeaveStation();
    // The fade starts at 0 whatever the volume was, here 0.3; entering a station likewise jumps
    // from 0.1 to 0.5 before fading out.
    EXPECT_EQ(tunnel->volume, 0.0f);
    Run(1.0);
    EXPECT_NEAR(tunnel->volume, 0.2f, 0.01f);
    Run(5.0);
    EXPECT_LT(tunnel->volume, 0.5f);
    EXPECT_GT(tunnel->volume, 0.49f);

    tunnel->volume = 0.1f;
    sounds->EnterStation();
    EXPECT_EQ(tunnel->volume, 0.5f);
    Run(5.0);
    EXPECT_GT(tunnel->volume, 0.0f);
    EXPECT_LT(tunnel->volume, 0.01f);
}

TEST_F(SoundControllerTest, APausedRunHoldsTheFadeAndTheAnnouncements) {
    sounds->EnterStation();
    Run(1.0);
    platform::Time::SetTimeScale(0.0f);
    Step(1);  // writes the value the last running frame computed
    const float held = tunnel->volume;
    Run(60.0);
    EXPECT_EQ(tunnel->volume, held);
    EXPECT_TRUE(played.empty());
    platform::Time::SetTimeScale(1.0f);
    // With the second before the pause this makes 8 seconds of running time, past the longest
    // first wait of 7. The 60 paused seconds count for nothing.
    Run(7.0);
    EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"station 1"}));
}

}  // namespace
