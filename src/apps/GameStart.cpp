/*
 * Splits a start into steps the app calls itself, where Prepare has to come before OpenFirstScene
 * because scenes are opened by the names it registers.
 */
#include "apps/GameStart.h"

#include <memory>
#include <utility>

#include "content/scenes/Scenes.h"
#include "menu/SoundVolume.h"
#include "platform/ads/HouseAds.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsFolder.h"
#include "services/ServicesConfig.h"

void GameStart::InstallStore(const std::filesystem::path& file, std::function<void()> on_commit) {
    platform::PrefsFolder::Install(file, std::move(on_commit));
}

void GameStart::InstallUnsavedStore(const std::string& reason) {
    platform::Prefs::SetStore(std::make_unique<platform::MemoryPrefs>(), reason);
}

void GameStart::Prepare(std::optional<uint32_t> seed) {
    // The optional is tested, not the number, so a seed of 0 still seeds; without one the
    // generator is left as it stands.
    if (seed) platform::Random::InitState(*seed);
    ServicesConfig::Current().Apply();
    RegisterScenes();
}

bool GameStart::OpenFirstScene(platform::World& world, const std::string& name, bool person_watching) {
    if (!platform::SceneManager::LoadSceneNow(world, name)) return false;
    // A world with no HouseAds in it still counts as opened; there is just no viewer to set.
    if (auto* ads = world.FindObjectOfType<platform::HouseAds>(true); ads && person_watching)
        ads->viewer = platform::HouseAds::Viewer::Watch;
    return true;
}

void GameStart::ApplyVolume(std::optional<double> volume) {
    if (volume) SoundVolume::Set(static_cast<float>(*volume));
    SoundVolume::Apply();
}
