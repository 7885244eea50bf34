// The cab's horn: it sounds from the press to the release, whoever holds it.
#include "driving/Horn.h"

#include <gtest/gtest.h>

#include "content/sounds/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "support/WorldFixture.h"

namespace {

// The horn and its audio source sit on one object, so deactivating that object reaches both. The
// clip loops and does not play on awake, so sound heard in a test comes from a press.
class HornTest : public WorldTest {
protected:
    HornTest() {
        platform::GameObject* object = platform::GameObject::Create("Horn");
        sound = object->AddComponent<platform::AudioSource>();
        sound->clip = SoundLibrary::Get(SoundLibrary::Sound::Horn);
        sound->loop = true;
        sound->playOnAwake = false;
        horn = object->AddComponent<Horn>();
        horn->sound = sound;
    }
    platform::AudioSource* sound = nullptr;
    Horn* horn = nullptr;
};

TEST_F(HornTest, SoundsWhileHeldAndStopsWhenLetGo) {
    horn->Press();
    StepSeconds(3.0);
    EXPECT_TRUE(sound->isPlaying()) << "a loop: it lasts as long as the press";
    horn->Release();
    EXPECT_FALSE(sound->isPlaying());
    horn->Release();
    EXPECT_FALSE(horn->sounding()) << "a stray release holds nothing";
}

// The two holds overlap, so one on/off flag would not do: the first release leaves a hold
// standing, and only the second ends the sound.
TEST_F(HornTest, AFingerAndAKeyBothHaveToLetGo) {
    horn->OnPointerDown({});
    horn->Press();
    horn->OnPointerUp({});
    EXPECT_TRUE(sound->isPlaying());
    horn->Release();
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(HornTest, FallsSilentWhenItsButtonGoesAway) {
    horn->Press();
    horn->gameObject()->SetActive(false);
    // Deactivation has to drop the hold as well as the sound, or the press would still count at
    // the reactivation below.
    EXPECT_FALSE(sound->isPlaying());
    horn->gameObject()->SetActive(true);
    EXPECT_FALSE(horn->sounding());
}

}  // namespace
