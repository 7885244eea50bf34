#include "content/scenes/GameScene.h"

#include <memory>
#include <string>

#include "ambience/DayAndNight.h"
#include "ambience/RainShelter.h"
#include "ambience/SetWeatherOnLevel.h"
#include "content/controls/CabShortcuts.h"
#include "content/scenes/AdsManagerBuilder.h"
#include "content/scenes/BackgroundTrain.h"
#include "content/scenes/CameraRig.h"
#include "content/scenes/DrivingTuning.h"
#include "content/scenes/FocusRing.h"
#include "content/scenes/GameHud.h"
#include "content/scenes/GamePanels.h"
#include "content/scenes/GameSceneNames.h"
#include "content/scenes/HudLayout.h"
#include "content/scenes/LineAssets.h"
#include "content/scenes/MissionStations.h"
#include "content/scenes/OnFootPlayer.h"
#include "content/scenes/PanelFit.h"
#include "content/scenes/RunDisplays.h"
#include "content/scenes/RunSounds.h"
#include "content/scenes/SaveNotice.h"
#include "content/scenes/ShortcutHint.h"
#include "content/scenes/TunnelZones.h"
#include "content/segments/SegmentLibrary.h"
#include "content/signals/SignalModels.h"
#include "content/signals/SignalWidgets.h"
#include "content/trains/TrainModels.h"
#include "driving/AdBreak.h"
#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "missions/GameEvents.h"
#include "missions/Semaphore.h"
#include "missions/SpeedLimit.h"
#include "network/SubwayDataParser.h"
#include "network/SubwayGenerator.h"
#include "platform/app/Application.h"
#include "platform/core/BrokenAsset.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "progress/StaticData.h"

using platform::GameObject;
using platform::Transform;

namespace {

// Slanting, so the train's sides and roof catch different light and read as a body.
constexpr platform::Vector3 kSunAngles{42.0f, -35.0f, 0.0f};
// The limit sign hangs in the driver's view: ahead, up and to the right of the driving mount.
constexpr platform::Vector3 kSpeedLimitSign{1.6f, 0.5f, 7.0f};

// The style of the line the run is on; a line number the stored lines lack fails later, at loading.
const SegmentStyle& LineStyle() {
    const auto& lines = LineAssets::Stored()->Lines;
    const int line = StaticData::CurrentLine;
    if (line < 1 || line > static_cast<int>(lines.size())) return SegmentLibrary::Style("");
    return SegmentLibrary::Style(lines[static_cast<size_t>(line - 1)].Name);
}

MainController& Controller() {
    GameObject* object = GameObject::Create(GameSceneNames::kController);
    auto* controller = object->AddComponent<MainController>();
    controller->t1 = GameObject::Create("LastWayPoint", object->transform())->transform();
    controller->t2 = GameObject::Create("NextWayPoint", object->transform())->transform();
    controller->URL = "https://play.google.com/store/apps/details?id=" + platform::Application::identifier();
    DrivingTuning::Apply(*controller);
    auto* ad_break = object->AddComponent<AdBreak>();
    ad_break->controller = controller;
    controller->ad_break = ad_break;
    return *controller;
}

void Line(MainController& controller) {
    GameObject* root = GameObject::Create(GameSceneNames::kLineRoot);
    auto* generator = root->AddComponent<SubwayGenerator>();
    generator->DATA = LineAssets::Stored();
    generator->destination = root->transform();
    SegmentLibrary::Install(*generator);
    const std::string file = SubwayDataParser::LinesFile(SubwayDataParser::DefaultAssetsRoot()).string();
    if (const auto damage = generator->Damage(StaticData::CurrentLine))
        throw platform::BrokenAsset(file + ": " + *damage);
    // A free ride takes no mission of the table: a line made for measuring (metro-tools line long)
    // drives as well as the stored one.
    const std::vector<SubwayData::LineInfo>& lines = generator->DATA->Lines;
    const int line = StaticData::CurrentLine;
    if (StaticData::CurrentLevel >= 1 && line >= 1 && line <= static_cast<int>(lines.size()))
        if (const auto damage =
                MissionStations::Damage(lines[static_cast<size_t>(line - 1)], line, StaticData::missions))
            throw platform::BrokenAsset(file + ": " + *damage);
    controller.subway = root->transform();
    controller.generator = generator;
}

MainTrain& PlayerTrain(MainController& controller) {
    const TrainModels::Built train =
        TrainModels::Build(GameObject::Create(GameSceneNames::kPlayerTrain)->transform());
    controller.player = train.head;
    controller.mainTrain = train.head;
    controller.lights = {train.head_light};
    return *train.head;
}

void Sky(platform::RainEffect& rain) {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetLocalEulerAngles(kSunAngles);
    auto* light = sun->AddComponent<platform::Light>();
    light->type = platform::Light::Type::Directional;
    // Sky, ambient light and the sun's strength come from the run's day or night.
    sun->AddComponent<DayAndNight>()->GlobalLight = light;
    sun->AddComponent<SetWeatherOnLevel>()->rain = &rain;
}

void Hazards(GameEvents& events, Transform& driving_mount) {
    events.semaphore = SignalModels::BuildSemaphore(GameObject::Create("Hazards")->transform());
    SpeedLimit* limit = SignalModels::BuildSpeedLimit(&driving_mount);
    limit->transform()->SetLocalPosition(kSpeedLimitSign);
    events.speed_limit = limit;
}

GameObject* Canvas() {
    GameObject* canvas = GameObject::Create(GameSceneNames::kCanvas);
    canvas->AddComponent<platform::RectTransform>();
    canvas->AddComponent<platform::Canvas>();
    // Keyboard and gamepad press the same widgets as a tap.
    canvas->AddComponent<CabShortcuts>();
    return canvas;
}

// The cab's controls have keys of their own (CabShortcuts); the arrow keys and the D-pad move the
// focus only between the buttons of a panel over the run.
void KeysForThePanelsOnly(GameObject& canvas) {
    for (platform::Selectable* widget : canvas.GetComponentsInChildren<platform::Selectable>(true))
        widget->navigable = widget->GetComponentInParent<PanelFit>() != nullptr;
}

}  // namespace

void GameScene::Build(platform::World& world) {
    LineAssets::RequireWhole(SegmentLibrary::SetNames());
    // The ads placeholder and every control of the cab are pressed through it.
    world.Service<platform::EventSystem>();
    AdsManagerBuilder::Ensure();
    // A run started straight into this scene (headless runs, a window opened on it) has had no menu to
    // choose the line's missions.
    if (StaticData::missions.empty()) StaticData::SetMissions();

    MainController& controller = Controller();
    auto* events = GameObject::Create(GameSceneNames::kEvents)->AddComponent<GameEvents>();
    controller.events = events;
    Line(controller);
    MainTrain& head = PlayerTrain(controller);
    const CameraRig::Built rig = CameraRig::Build(controller, head);
    Sky(*rig.rain);
    Hazards(*events, *rig.driving_mount);
    RunSounds::Build(controller, LineStyle());

    // Covered ways of the open-air line; the rules show them on that line only.
    events->Tunnels = GameObject::Create("Tunnels");
    // Each line runs its own model on the other track (drawn without the run's random numbers, which
    // the rules' signals depend on).
    GameObject* background = BackgroundTrain::Build(StaticData::CurrentLine - 1);
    controller.some_train = background;
    events->some_train = background;
    GameObject* canvas = Canvas();
    Transform* driving_ui = GameHud::Build(canvas->transform(), controller);
    OnFootPlayer::Build(canvas->transform(), controller);
    RunDisplays::Build(canvas->transform(), *events);
    SignalWidgets::Build(*events->semaphore, canvas->transform());
    ShortcutHint::Build(canvas->transform());
    GamePanels::Build(canvas->transform(), driving_ui, controller);
    SaveNotice::Build(*canvas->GetComponent<platform::Canvas>());
    KeysForThePanelsOnly(*canvas);
    FocusRing::Build();
    // Placed for the window's shape now, and again whenever it changes.
    canvas->AddComponent<HudLayout>()->Arrange(
        HudLayout::CanvasSize(*canvas->GetComponent<platform::Canvas>()));

    // Made last, so it starts after the controller has built the line.
    auto* zones = GameObject::Create("TunnelZones")->AddComponent<TunnelZones>();
    zones->subway = controller.subway;
    zones->covers = events->Tunnels;
    auto* shelter = rig.rain->gameObject()->AddComponent<RainShelter>();
    shelter->rain = rig.rain;
    shelter->open_air = events->Tunnels;
    shelter->train = &head;
}
