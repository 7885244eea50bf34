// Headless playback: sources run in game time, loop, stop and refuse to play what they cannot.
#include "platform/audio/AudioSource.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// 100 samples a second keeps clips tiny; only the length matters headless.
std::shared_ptr<AudioClip> Clip(float seconds, const std::string& name = "clip") {
    // The sample count is the length times 100, so 1.0 gives 100 samples and 0.0 gives an empty
    // clip, which the test for unplayable clips relies on.
    return std::make_shared<AudioClip>(name, std::vector<float>(static_cast<size_t>(seconds * 100.0f)), 100);
}

class AudioSourceTest : public WorldTest {
protected:
    void SetUp() override {
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        // Switched off so that a test decides itself when playback starts.
        source->playOnAwake = false;
        source->clip = Clip(1.0f);
    }

    AudioSource* source = nullptr;
};

// The frame count is seconds / |pitch| / 0.02: one second at pitch 2 takes 25 frames, at 0.5 it
// takes 100, and 0.3 s at pitch 1 takes 15.
struct RunOutCase {
    float seconds;
    float pitch;
    int frames;  // 0.02 s frames until the clip has run out
};

class AudioSourceRunOutTest : public AudioSourceTest, public ::testing::WithParamInterface<RunOutCase> {};

TEST_P(AudioSourceRunOutTest, StopsAfterLengthOverPitchOfGameTime) {
    const RunOutCase& c = GetParam();
    source->clip = Clip(c.seconds);
    source->pitch = c.pitch;
    source->Play();
    // Stops one frame short, so the next Step pins the end to the exact frame. A negative pitch
    // counts by its size: time still rises from 0, and goes back to 0 when the clip has run out.
    Step(c.frames - 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), (c.frames - 1) * 0.02f * std::abs(c.pitch), 1e-4f);
    Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioSourceRunOutTest,
                         ::testing::Values(RunOutCase{1.0f, 1.0f, 50}, RunOutCase{1.0f, 2.0f, 25},
                                           RunOutCase{1.0f, -2.0f, 25}, RunOutCase{1.0f, 0.5f, 100},
                                           RunOutCase{0.3f, 1.0f, 15}));

TEST_F(AudioSourceTest, StandsStillWhileTheTimeScaleIsZero) {
    source->Play();
    Step(10);
    Time::SetTimeScale(0.0f);
    // Ten seconds of unscaled frames must not advance the clip. It keeps its 0.2 s, which leaves
    // 40 frames: 39 still playing and one more to end it.
    Step(500);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    Time::SetTimeScale(1.0f);
    Step(39);
    EXPECT_TRUE(source->isPlaying());
    Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysOnUntilStopped) {
    source->loop = true;
    source->Play();
    // 130 frames are 2.6 s, so a one-second clip has wrapped twice and stands at 0.6.
    Step(130);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.6f, 1e-3f) << "time wraps round the clip";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // A further frame makes sure that looping does not start the clip again after Stop.
    Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, WithoutSoundToPlayItStaysSilentAndSaysSo) {
    struct Case {
        const char* label;
        std::shared_ptr<AudioClip> clip;
    };
    for (const Case& c :
         {Case{"no clip", nullptr}, Case{"no samples", Clip(0.0f)},
          Case{"no frequency", std::make_shared<AudioClip>("bad", std::vector<float>(10), 0)}}) {
        SCOPED_TRACE(c.label);
        // Cleared for each case, so the count of one below belongs to this clip alone.
        log.Clear();
        source->clip = c.clip;
        source->Play();
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(log.Count(LogLevel::Warning, "speaker"), 1);
    }
}

TEST_F(AudioSourceTest, PauseHoldsTheClipAndPlayStartsItOver) {
    source->Play();
    Step(10);
    source->Pause();
    EXPECT_TRUE(source->isPaused());
    EXPECT_FALSE(source->isPlaying());
    Step(100);
    // The 100 paused frames add nothing; the five after UnPause bring the time from 0.2 to 0.3.
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    source->UnPause();
    Step(5);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    // Copied before Play, because the voice behind the pointer may change with the restart.
    const uint64_t first = source->mainVoice()->id;
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_NE(source->mainVoice()->id, first) << "the backend must see a restart";
}

TEST_F(AudioSourceTest, OneShotSoundsOverTheClipWithoutReplacingIt) {
    const auto chime = Clip(0.5f, "chime");
    source->PlayOneShot(chime, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // A one-shot alone makes the source count as playing, but it does not become the main voice
    // and leaves `clip` as it was.
    EXPECT_EQ(source->mainVoice(), nullptr);
    EXPECT_EQ(source->clip->name, "clip");
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_EQ(source->oneShots()[0].volumeScale, 0.5f);
    // The chime lasts 0.5 s, or 25 frames; after that it is dropped from the list and nothing
    // keeps the source playing.
    Step(25);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->oneShots().empty());

    source->Play();
    source->PlayOneShot(chime);
    // The same clip may sound twice at once; each call adds an entry of its own, and Stop ends
    // them together with the main clip.
    source->PlayOneShot(chime);
    EXPECT_EQ(source->oneShots().size(), 2u);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->oneShots().empty());
}

TEST_F(AudioSourceTest, SwitchedOffSourceIsSilent) {
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying()) << "disabling stops it";
    source->Play();
    source->PlayOneShot(Clip(1.0f));
    EXPECT_FALSE(source->isPlaying());
    // One warning for Play and one for PlayOneShot.
    EXPECT_EQ(log.Count(LogLevel::Warning, "disabled"), 2);

    source->SetEnabled(true);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "deactivating the object stops it";
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSourceWakes) {
    for (bool play_on_awake : {true, false}) {
        SCOPED_TRACE(play_on_awake);
        AudioSource* built = nullptr;
        {
            // Components wake when this scope ends, so the clip and `playOnAwake` are in place by
            // then. Without it the source would wake inside AddComponent, before it had a clip.
            World::ConstructionScope scope(world);
            built = GameObject::Create("hum")->AddComponent<AudioSource>();
            built->clip = Clip(1.0f);
            built->loop = true;
            built->playOnAwake = play_on_awake;
        }
        EXPECT_EQ(built->isPlaying(), play_on_awake);
    }
}

// Plays the source from its own Update on the third frame.
class Starter : public Component {
public:
    // Must be set before the first frame runs, since Update uses it without a check.
    AudioSource* target = nullptr;
    int frame = 0;
    void Update() override {
        if (++frame == 3) target->Play();
    }
};

// A clip started during a frame must end on the same frame whether its caller updates before or
// after the source.
TEST_F(AudioSourceTest, RunOutDoesNotDependOnUpdateOrder) {
    for (bool caller_first : {true, false}) {
        SCOPED_TRACE(caller_first);
        // A world of its own for each order, so frames and objects from the other pass play no
        // part. Whether the starter is created before or after the speaker sets the update order.
        World run;
        Starter* starter = nullptr;
        AudioSource* played = nullptr;
        auto make_starter = [&] { starter = GameObject::Create("starter")->AddComponent<Starter>(); };
        if (caller_first) make_starter();
        played = GameObject::Create("speaker")->AddComponent<AudioSource>();
        played->clip = Clip(1.0f);
        if (!caller_first) make_starter();
        starter->target = played;
        // Play is called during frame 3, and that frame does not count towards the clip in either
        // order. The one-second clip needs 50 frames, 4 to 53, so it still plays after 52 and has
        // ended after one more.
        Loop::RunHeadless(run, 3 + 49);
        EXPECT_TRUE(played->isPlaying());
        Loop::RunHeadless(run, 1);
        EXPECT_FALSE(played->isPlaying());
    }
}

}  // namespace
