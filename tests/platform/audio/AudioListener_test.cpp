// The master gain and pause, and the mixer's view of what is switched on.
#include "platform/audio/AudioListener.h"

#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class AudioListenerTest : public WorldTest {};

// Out-of-range volumes are clamped, 3 to 1 and -1 to 0. The static setter writes to the current
// world's mixer.
TEST_F(AudioListenerTest, VolumeBelongsToTheWorldAndStaysWithinRange) {
    AudioListener::SetVolume(0.25f);
    EXPECT_EQ(world.Service<AudioMixer>().volume, 0.25f);
    AudioListener::SetVolume(3.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(-1.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    {
        // A new world becomes the current one and starts at full volume, although the fixture's
        // world was just left at 0.
        World next;
        EXPECT_EQ(AudioListener::volume(), 1.0f);
    }
}

TEST_F(AudioListenerTest, PauseHoldsEverySource) {
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    // 100 samples at 100 a second make a clip of one second, or 50 frames.
    source->clip = std::make_shared<AudioClip>("clip", std::vector<float>(100), 100);
    source->Play();
    Step(10);
    AudioListener::SetPause(true);
    // These two seconds would outlast the clip if it were running. The source still reports
    // playing, unlike after its own Pause; its time stays at 0.2 s, so 40 more frames finish it.
    Step(100);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    AudioListener::SetPause(false);
    Step(40);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioListenerTest, MixerListsWhatIsSwitchedOn) {
    AudioMixer& mixer = world.Service<AudioMixer>();
    GameObject* driving = GameObject::Create("driving camera");
    GameObject* walking = GameObject::Create("walking camera");
    auto* cab = driving->AddComponent<AudioListener>();
    auto* figure = walking->AddComponent<AudioListener>();
    auto* speaker = driving->AddComponent<AudioSource>();
    // Both listeners are on and the one added first is reported; the other takes over once that
    // one is disabled.
    EXPECT_EQ(mixer.activeListener(), cab);
    EXPECT_EQ(mixer.sources(), std::vector<AudioSource*>{speaker});

    cab->SetEnabled(false);
    EXPECT_EQ(mixer.activeListener(), figure);
    // Deactivating the object takes its source off the list without the source itself being
    // disabled.
    driving->SetActive(false);
    EXPECT_TRUE(mixer.sources().empty());
    figure->SetEnabled(false);
    EXPECT_EQ(mixer.activeListener(), nullptr);
}

}  // namespace
