// metro: the game in a window. Sets up the settings store and the random seed, registers the
// scenes, loads the first one and hands the world to the window loop.
#include <cstdio>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "ShowcaseScene.h"
#include "apps/GameStart.h"
#include "content/scenes/BrokenAssetScene.h"
#include "driving/MainController.h"
#include "platform/al/AlAudioOutput.h"
#include "platform/app/Application.h"
#include "platform/core/BrokenAsset.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/curl/CurlTransport.h"
#include "platform/net/Web.h"
#include "platform/prefs/DataDir.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdl/WindowApp.h"
#include "platform/ui/Button.h"
#include "progress/StaticData.h"
#include "sim/DriverBot.h"
#include "sim/ScriptPlayer.h"

namespace {

// Exit code for a scene name no builder is registered under (2 is a bad command line).
constexpr int kUnknownScene = 4;
// Exit code for a scene that met a damaged content file.
constexpr int kBrokenAsset = 5;

std::string FirstScene(const AppOptions& options) {
    if (!options.scene.empty()) return options.scene;
    // A demo goes straight into its run; everyone else starts in the menu.
    for (const char* name : {options.demo ? "Game" : "Menu", "Game"})
        if (platform::SceneManager::IsRegistered(name)) return name;
    return ShowcaseScene::kName;
}

// A demo's run: its line and mission, with the driver bot at the controls. Other starts leave the
// choice to the menu.
bool ChooseRun(platform::World& world, const AppOptions& options) {
    StaticData::Init();
    if (!options.demo) return true;
    if (options.demo->line > StaticData::LineCount()) {
        std::fprintf(stderr, "metro: --demo: there are lines 1 to %d\n", StaticData::LineCount());
        return false;
    }
    StaticData::CurrentLine = options.demo->line;
    StaticData::CurrentLevel = options.demo->mission;
    StaticData::SetMissions();
    const int missions = static_cast<int>(StaticData::missions.size());
    if (options.demo->mission > missions) {
        std::fprintf(stderr, "metro: --demo: line %d has missions 1 to %d\n", options.demo->line, missions);
        return false;
    }
    platform::GameObject* bot = world.CreateObject("DriverBot");
    platform::DontDestroyOnLoad(bot);
    bot->AddComponent<DriverBot>();
    return true;
}

// Keeps each run's camera on one mount once the run is under way, as the VIEW button would; kept
// across scene loads like the bot. Whenever the run moves the view elsewhere (a stop's station view,
// the departure's driving view) it waits a moment before putting it back: the departure hides the
// cabin a few frames after it.
class ViewPick : public platform::Component {
public:
    static constexpr float kSettle = 0.5f;
    int mount = 0;

    void FixedUpdate() override {
        MainController* controller = MainController::Instance.get();
        if (!controller || !controller->node || controller->pause || platform::Time::time() < 2.0f) return;
        if (controller->cam_pos_id() == mount) {
            away_ = 0.0f;
            return;
        }
        away_ += platform::Time::fixedDeltaTime();
        const auto& mounts = controller->camera_positions;
        if (away_ < kSettle || mount >= static_cast<int>(mounts.size()) ||
            !mounts[static_cast<size_t>(mount)])
            return;
        // Inside a tunnel zone the view stays; it is tried again on the next step.
        controller->SwapCamera(mount);
    }

private:
    float away_ = 0.0f;
};

// Presses the --click buttons in turn, each once it is shown and pressable; one that stays out of
// reach is reported and ends the list.
class StartClicks : public platform::Component {
public:
    static constexpr float kPatience = 15.0f;
    std::vector<std::string> paths;

    void Update() override {
        if (next_ >= paths.size()) return;
        if (ScriptPlayer::Click(paths[next_])) {
            ++next_;
            waited_ = 0.0f;
        } else if ((waited_ += platform::Time::unscaledDeltaTime()) > kPatience) {
            platform::Log::Error("--click: " + paths[next_] + " is not shown and pressable");
            next_ = paths.size();
        }
    }

private:
    size_t next_ = 0;
    float waited_ = 0.0f;
};

void PressClicks(platform::World& world, const AppOptions& options) {
    if (options.clicks.empty()) return;
    world.CreateObject("StartClicks")->AddComponent<StartClicks>()->paths = options.clicks;
}

void PickView(platform::World& world, const AppOptions& options) {
    if (!options.view) return;
    platform::GameObject* picker = world.CreateObject("ViewPick");
    platform::DontDestroyOnLoad(picker);
    picker->AddComponent<ViewPick>()->mount = *options.view;
}

// Gets the driver out of the cab at the first stop that offers it, as a tap on GET OUT would; once
// per run, so the driver can take the seat again and drive on.
class GetOutPick : public platform::Component {
public:
    void Update() override {
        MainController* controller = MainController::Instance.get();
        if (!controller || controller == done_.get() || controller->pause || !controller->getOutButton)
            return;
        if (controller->getOutButton->Click()) done_ = controller;
    }

private:
    platform::Ref<MainController> done_;
};

void PickOnFoot(platform::World& world, const AppOptions& options) {
    if (!options.on_foot) return;
    platform::GameObject* picker = world.CreateObject("GetOutPick");
    platform::DontDestroyOnLoad(picker);
    picker->AddComponent<GetOutPick>();
}

int RunWindow(platform::World& world, const AppOptions& options) {
    platform::WindowApp app(options.app);
    GameStart::ApplyVolume(options.volume);
    app.SetAudio(std::make_unique<platform::AlAudioOutput>());
    return app.Run(world);
}

// The first scene and the window loop. A damaged content file ends them with a line on stderr and a
// screen that says what is damaged, until the window is closed.
int Play(platform::World& world, const AppOptions& options) {
    try {
        if (!ChooseRun(world, options)) return 2;
        PickView(world, options);
        PickOnFoot(world, options);
        // A demo's driver bot lets advertisements pass at once, as headless runs do, so a demo keeps
        // the runs' timing.
        if (!GameStart::OpenFirstScene(world, FirstScene(options), !options.demo)) return kUnknownScene;
        PressClicks(world, options);
        return RunWindow(world, options);
    } catch (const platform::BrokenAsset& e) {
        std::fprintf(stderr,
                     "metro: %s\nmetro: the game cannot go on without it; restore the assets folder\n",
                     e.what());
        BrokenAssetScene::Load(world, e.what());
        RunWindow(world, options);
        return kBrokenAsset;
    }
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!AppOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "metro: %s\n%s", error.c_str(), AppOptions::Usage());
        return 2;
    }

    // First: the store, the seed, the scenes and the transport are the world's.
    platform::World world;
    GameStart::InstallStore(platform::DataDir::PrefsFile(platform::DataDir::Resolve(options.data_dir)));
    GameStart::Prepare(options.seed);
    // The window plays online: the menu's banner downloads its list and picture, and links open in
    // the browser or the store.
    platform::Web::SetTransport(std::make_shared<platform::CurlTransport>());
    platform::Application::SetUrlOpener(platform::Application::SystemOpener());
    ShowcaseScene::Register();
    const int code = Play(world, options);
    if (!platform::Prefs::Save())
        std::fprintf(stderr, "metro: the last progress could not be saved: %s\n",
                     platform::Prefs::SaveProblem().c_str());
    platform::Web::SetTransport(nullptr);
    return code;
}
