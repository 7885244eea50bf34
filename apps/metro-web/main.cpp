// metro-web: the game in a browser page. Mounts the lasting store for the saves, then starts as the
// desktop's window does, on the menu, and hands the world to the page's frame loop. main returns at
// once; the game lives on in the page.
#include <cstdio>
#include <memory>
#include <string>

#include "PageEvents.h"
#include "apps/GameStart.h"
#include "content/scenes/BrokenAssetScene.h"
#include "platform/al/AlAudioOutput.h"
#include "platform/app/Application.h"
#include "platform/core/BrokenAsset.h"
#include "platform/core/World.h"
#include "platform/prefs/DataDir.h"
#include "platform/web/WebApp.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebStorage.h"
#include "progress/StaticData.h"

namespace {

// Says what is damaged, as the desktop's window does, until the page is closed.
void ShowDamage(platform::World& world, const std::string& damage) {
    std::fprintf(stderr, "metro-web: %s\nmetro-web: the game cannot go on without it\n", damage.c_str());
    BrokenAssetScene::Load(world, damage);
}

void Play(bool lasting) {
    // The page's lifetime: neither is ever freed, as the page is what ends. The world comes first:
    // the store, the seed and the scenes are its own.
    auto* world = new platform::World();
    auto* app = new platform::WebApp();
    if (lasting)
        GameStart::InstallStore(platform::DataDir::PrefsFile(platform::DataDir::Resolve("")),
                                platform::WebStorage::Flush);
    else
        GameStart::InstallUnsavedStore("this browser keeps no saved games");
    GameStart::Prepare(std::nullopt);
    try {
        StaticData::Init();
        if (!GameStart::OpenFirstScene(*world, "Menu", true)) {
            std::fprintf(stderr, "metro-web: there is no menu scene\n");
            return;
        }
    } catch (const platform::BrokenAsset& e) {
        ShowDamage(*world, e.what());
    }
    // The run's events go to the page as they happen, for its tests; from the first frame, so a
    // driving lesson's first step is seen.
    static PageEvents events;
    events.WatchLesson();
    app->SetAfterFrame([world] { events.AfterFrame(world->time().unscaled_time); });
    GameStart::ApplyVolume(std::nullopt);
    app->SetAudio(std::make_unique<platform::AlAudioOutput>());
    app->SetBrokenAssetHandler(ShowDamage);
    if (!app->Start(*world)) std::fprintf(stderr, "metro-web: the game cannot draw in this browser\n");
}

}  // namespace

int main() {
    platform::Application::SetUrlOpener(platform::WebPage::OpenUrl);
    platform::WebStorage::MountThen(platform::DataDir::Resolve(""), Play);
    return 0;
}
