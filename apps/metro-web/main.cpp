// metro-web: the game in a browser page. Mounts the lasting store for the saves, then starts as the
// desktop's window does, on the menu, and hands the world to the page's frame loop. main returns at
// once; the game lives on in the page.
#include <cstdio>
#include <memory>
#include <string>

#include "apps/GameStart.h"
#include "content/scenes/BrokenAssetScene.h"
#include "platform/al/AlAudioOutput.h"
#include "platform/core/BrokenAsset.h"
#include "platform/core/World.h"
#include "platform/prefs/DataDir.h"
#include "platform/web/WebApp.h"
#include "platform/web/WebStorage.h"
#include "progress/StaticData.h"

namespace {

// Says what is damaged, as the desktop's window does, until the page is closed.
void ShowDamage(platform::World& world, const std::string& damage) {
    std::fprintf(stderr, "metro-web: %s\nmetro-web: the game cannot go on without it\n", damage.c_str());
    BrokenAssetScene::Load(world, damage);
}

void Play(bool lasting) {
    if (lasting)
        GameStart::InstallStore(platform::DataDir::PrefsFile(platform::DataDir::Resolve("")));
    else
        GameStart::InstallUnsavedStore("this browser keeps no saved games");
    GameStart::Prepare(std::nullopt);
    // The page's lifetime: neither is ever freed, as the page is what ends.
    auto* world = new platform::World();
    auto* app = new platform::WebApp();
    try {
        StaticData::Init();
        if (!GameStart::OpenFirstScene(*world, "Menu", true)) {
            std::fprintf(stderr, "metro-web: there is no menu scene\n");
            return;
        }
    } catch (const platform::BrokenAsset& e) {
        ShowDamage(*world, e.what());
    }
    GameStart::ApplyVolume(std::nullopt);
    app->SetAudio(std::make_unique<platform::AlAudioOutput>());
    app->SetBrokenAssetHandler(ShowDamage);
    if (!app->Start(*world)) std::fprintf(stderr, "metro-web: the game cannot draw in this browser\n");
}

}  // namespace

int main() {
    platform::WebStorage::MountThen(platform::DataDir::Resolve(""), Play);
    return 0;
}
