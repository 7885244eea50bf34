#include "content/scenes/GameHud.h"

#include <string>

#include "content/scenes/ControllerActions.h"
#include "content/scenes/DialReadout.h"
#include "content/scenes/StateLamp.h"
#include "content/scenes/UiKit.h"
#include "content/sounds/SoundLibrary.h"
#include "driving/Horn.h"
#include "driving/MainController.h"
#include "driving/Mesurer.h"
#include "driving/Minimap.h"
#include "driving/SwitchButton.h"
#include "driving/ToggleButton.h"
#include "missions/StopDistanceCue.h"
#include "onfoot/HardcoreControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Bind.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector2;
using Box = UiKit::Box;

namespace {

// Levers: tall enough for fine control with a thumb, between the top displays and the bottom row,
// their names under them.
constexpr Vector2 kLeverSize{96.0f, 360.0f};
constexpr float kLeverY = 10.0f;
constexpr float kBrakeX = 100.0f;
constexpr float kThrottleX = -170.0f;
constexpr float kLeverCaptionY = kLeverY - 0.5f * kLeverSize.y - 32.0f;
// Hardcore notches: coasting plus four power steps, released plus five brake steps.
constexpr int kThrottleNotches = 4;
constexpr int kBrakeNotches = 5;

// The bottom row: reverser and doors left of the dials, camera and lights right of them.
constexpr float kRowY = 72.0f;
constexpr Vector2 kRowButton{112.0f, 84.0f};
constexpr float kRowInner = 300.0f;
constexpr float kRowOuter = 425.0f;
constexpr float kDialY = 125.0f;
constexpr float kDialX = 115.0f;
constexpr float kSpeedDial = 210.0f;
constexpr float kAccelDial = 170.0f;
// The speedometer runs to 160 km/h, past the fastest train's 155; the acceleration dial is full at the
// speed model's strongest step, and once the pull eases its needle sinks back over some five seconds.
constexpr float kSpeedScale = 160.0f;
constexpr float kAccelScale = 16.0f;
// From lower left through the top to lower right.
constexpr float kDialStart = 120.0f;
constexpr float kDialSweep = -240.0f;

// The next-station strip: the train sits a tenth of the way up, 700 units ahead reach its top.
constexpr Vector2 kStripSize{40.0f, 360.0f};
constexpr float kStripX = -44.0f;
constexpr float kStripTrain = 0.1f;
constexpr float kStripUnitsPerCanvasUnit = 2.2f;
constexpr float kStripBelowTrain = 36.0f;

// The metres to the stop sign, over the speedometer, where the eye already is while braking.
constexpr Vector2 kCueSize{300.0f, 60.0f};
constexpr float kCueY = 272.0f;

constexpr int kCaption = 24;
constexpr int kButtonText = 26;

Mesurer* Dial(const std::string& name, Transform* parent, const Box& box, const std::string& caption,
              float scale) {
    GameObject* face = UiKit::Node(name, parent, box);
    UiKit::Picture(*face, "circle", UiKit::kControl);
    UiKit::Picture(*UiKit::Fill("Ticks", face->transform()), "dial", UiKit::kText);
    auto* dial = face->AddComponent<Mesurer>();
    dial->max_value = scale;
    dial->max_angle = kDialSweep;

    // The needle turns inside a frame that sets where the scale begins.
    GameObject* start = UiKit::Node("Scale", face->transform(), {{0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}});
    start->transform()->SetLocalEulerAngles({0.0f, 0.0f, kDialStart});
    const float length = 0.42f * box.size.x;
    GameObject* needle =
        UiKit::Node("Needle", start->transform(),
                    {{0.5f, 0.5f}, {0.0f, 0.0f}, {0.08f * box.size.x, length}, {0.5f, 0.0f}});
    UiKit::Picture(*needle, "needle", UiKit::kAccent);
    dial->arrow = needle->GetComponent<platform::RectTransform>();

    UiKit::Label("Caption", face->transform(),
                 {{0.5f, 0.0f}, {0.0f, 0.22f * box.size.y}, {box.size.x, 30.0f}}, caption, kCaption - 2,
                 platform::TextAnchor::MiddleCenter, UiKit::kDimText);
    return dial;
}

void Readout(Mesurer& dial, float size) {
    auto* readout = dial.gameObject()->AddComponent<DialReadout>();
    readout->dial = &dial;
    readout->label =
        UiKit::Label("Value", dial.transform(), {{0.5f, 0.5f}, {0.0f, -0.12f * size}, {size, 44.0f}}, "0", 36,
                     platform::TextAnchor::MiddleCenter, UiKit::kText, true);
}

Minimap* Strip(Transform* parent) {
    GameObject* strip = UiKit::Node("Minimap", parent, {UiKit::kRightMiddle, {kStripX, kLeverY}, kStripSize});
    UiKit::Picture(*strip, "pill", UiKit::kTrack);
    auto* map = strip->AddComponent<Minimap>();
    map->multipler = kStripUnitsPerCanvasUnit;
    map->offset = kStripBelowTrain;

    UiKit::Picture(
        *UiKit::Node("Train", strip->transform(), {{0.5f, kStripTrain}, {0.0f, 0.0f}, {26.0f, 26.0f}}),
        "triangle", UiKit::kThrottle);
    // Starts below the strip: no station is announced until the run places one.
    GameObject* marker = UiKit::Node("Station", strip->transform(),
                                     {{0.5f, kStripTrain}, {0.0f, -2.0f * kStripBelowTrain}, {30.0f, 30.0f}});
    UiKit::Picture(*marker, "circle", UiKit::kAccent);
    map->station = marker->GetComponent<platform::RectTransform>();
    // Over the strip's top rather than beside the marker, where the throttle lever stands.
    map->label =
        UiKit::Label("Name", strip->transform(), {{1.0f, 1.0f}, {0.0f, 8.0f}, {320.0f, 34.0f}, {1.0f, 0.0f}},
                     "", kCaption, platform::TextAnchor::MiddleRight, UiKit::kText, true);
    return map;
}

constexpr platform::Color kLampOff{0.3f, 0.33f, 0.38f, 1.0f};
constexpr int kStateText = 22;

// The button's name moves up to make room for a lamp and a state word, lit while `on` holds.
void ShowState(platform::Button& button, MainController& controller, bool (*on)(const MainController&),
               const char* on_text, const char* off_text) {
    auto* caption = button.transform()->Find("Label")->gameObject()->GetComponent<platform::RectTransform>();
    caption->anchorMin.y = 0.42f;
    caption->sizeDelta = {0.0f, 0.0f};
    Transform* parent = button.transform();
    GameObject* lamp = UiKit::Node("Lamp", parent, {{0.5f, 0.25f}, {-34.0f, 0.0f}, {16.0f, 16.0f}});
    auto* state = button.gameObject()->AddComponent<StateLamp>();
    state->looks.push_back({UiKit::Picture(*lamp, "circle", kLampOff), UiKit::kThrottle, kLampOff});
    state->label = UiKit::Label("State", parent, {{0.5f, 0.25f}, {16.0f, 0.0f}, {76.0f, 30.0f}}, off_text,
                                kStateText, platform::TextAnchor::MiddleLeft, UiKit::kDimText, true);
    state->looks.push_back({state->label, UiKit::kText, UiKit::kDimText});
    state->on_text = on_text;
    state->off_text = off_text;
    state->is_on = platform::Bind(&controller, on);
}

ToggleButton* DoorButton(Transform* layout, MainController& controller) {
    platform::Button* button =
        UiKit::PushButton("Doors", layout, {UiKit::kBottomMiddle, {-kRowInner, kRowY}, kRowButton}, "DOORS",
                          UiKit::kControl, kButtonText);
    ShowState(
        *button, controller, [](const MainController& c) { return c.doorsOpen; }, "OPEN", "SHUT");
    auto* doors = button->gameObject()->AddComponent<ToggleButton>();
    button->onClick += platform::Bind(doors, &ToggleButton::Click);
    return doors;
}

SwitchButton* Reverser(Transform* parent, MainController& controller) {
    platform::Button* button = UiKit::PushButton(
        "Reverser", parent, {UiKit::kBottomMiddle, {-kRowOuter, kRowY}, kRowButton}, "", UiKit::kControl);
    auto* lever = button->gameObject()->AddComponent<SwitchButton>();
    // Forward is up, reverse down; the controller flips it only while the train stands.
    lever->OffPosition = {-22.0f, 18.0f};
    lever->OnPosition = {-22.0f, -18.0f};
    GameObject* knob =
        UiKit::Node("Knob", button->transform(), {{0.5f, 0.5f}, lever->OffPosition, {26.0f, 34.0f}});
    platform::Image* knob_picture = UiKit::Picture(*knob, "pill", UiKit::kAccent);
    lever->target = knob->GetComponent<platform::RectTransform>();
    platform::Text* forward = UiKit::Label("Forward", button->transform(),
                                           {{0.5f, 0.5f}, {22.0f, 18.0f}, {50.0f, 34.0f}}, "F", kButtonText);
    platform::Text* reverse = UiKit::Label("Reverse", button->transform(),
                                           {{0.5f, 0.5f}, {22.0f, -18.0f}, {50.0f, 34.0f}}, "R", kButtonText);
    // The gear engaged is lit, the other dim; the knob turns red in reverse.
    auto* state = button->gameObject()->AddComponent<StateLamp>();
    state->looks = {{knob_picture, UiKit::kBrake, UiKit::kThrottle},
                    {forward, kLampOff, UiKit::kText},
                    {reverse, UiKit::kText, kLampOff}};
    state->is_on = platform::Bind(&controller, [](const MainController& c) { return c.move_back; });
    button->onClick += platform::Bind(lever, &SwitchButton::Click);
    return lever;
}

void LeverCaption(Transform* layout, const char* lever, Vector2 anchor, float x, const char* text) {
    UiKit::Label(std::string(lever) + "Caption", layout, {anchor, {x, kLeverCaptionY}, {160.0f, 34.0f}}, text,
                 kCaption, platform::TextAnchor::MiddleCenter, UiKit::kDimText, true);
}

// A lever move hands the lever to `apply` with the controller, for as long as both are there.
template <class Apply>
void OnLever(platform::Slider* lever, MainController& controller, Apply apply) {
    lever->onValueChanged +=
        [controller = Ref<MainController>(&controller), lever = Ref<platform::Slider>(lever), apply](float) {
            apply(*controller, *lever);
        };
}

struct Layout {
    GameObject* root;
    platform::Slider* throttle;
    platform::Slider* brake;
    ToggleButton* doors;
};

// Both layouts put their levers, the levers' names and their door button in the same places; only the
// levers' notches and what they tell the controller differ.
Layout ControlLayout(const char* name, Transform* canvas, MainController& controller, int throttle_notches,
                     int brake_notches) {
    GameObject* root = UiKit::Fill(name, canvas);
    Transform* parent = root->transform();
    Layout layout{root,
                  UiKit::Lever("Throttle", parent, {UiKit::kRightMiddle, {kThrottleX, kLeverY}, kLeverSize},
                               UiKit::kThrottle, throttle_notches),
                  UiKit::Lever("Brake", parent, {UiKit::kLeftMiddle, {kBrakeX, kLeverY}, kLeverSize},
                               UiKit::kBrake, brake_notches),
                  DoorButton(parent, controller)};
    LeverCaption(parent, "Throttle", UiKit::kRightMiddle, kThrottleX, "POWER");
    LeverCaption(parent, "Brake", UiKit::kLeftMiddle, kBrakeX, "BRAKE");
    return layout;
}

void DistanceCue(Transform* layout) {
    GameObject* watcher =
        UiKit::Node("StopDistance", layout, {UiKit::kBottomMiddle, {0.0f, kCueY}, kCueSize});
    auto* cue = watcher->AddComponent<StopDistanceCue>();
    GameObject* plate = UiKit::Fill("Plate", watcher->transform());
    UiKit::Picture(*plate, "pill", UiKit::kControl);
    cue->label = UiKit::FilledLabel("Value", plate->transform(), "", 36, platform::TextAnchor::MiddleCenter,
                                    UiKit::kText, true);
    cue->plate = plate;
    plate->SetActive(false);
}

// Smooth levers hand their 0..1 straight to the controller; the stop's distance is counted down.
GameObject* ArcadeLayout(Transform* canvas, MainController& controller) {
    const Layout layout = ControlLayout("ArcadeControls", canvas, controller, 0, 0);
    DistanceCue(layout.root->transform());
    OnLever(layout.throttle, controller,
            [](MainController& c, platform::Slider& lever) { c.ChangeSpeed(lever); });
    OnLever(layout.brake, controller,
            [](MainController& c, platform::Slider& lever) { c.ChangeBrake(lever); });
    controller.doors_button = layout.doors;
    return layout.root;
}

// Notched levers count whole notches; each notch is an equal share of full power or full brake.
GameObject* HardcoreLayout(Transform* canvas, MainController& controller) {
    const Layout layout =
        ControlLayout("HardcoreControls", canvas, controller, kThrottleNotches, kBrakeNotches);
    OnLever(layout.throttle, controller, [](MainController& c, platform::Slider& lever) {
        c.ChangeSpeed(lever.normalizedValue() * c.max_speed);
    });
    OnLever(layout.brake, controller, [](MainController& c, platform::Slider& lever) {
        c.ChangeBrake(lever.normalizedValue() * c.max_brake_speed);
    });
    controller.doors_button_hardcore = layout.doors;
    layout.root->AddComponent<HardcoreControl>();
    // The run shows one layout; until it has read the setting, the arcade one stands.
    layout.root->SetActive(false);
    return layout.root;
}

// Held, not clicked: the horn sounds from the press to the release, so it is no Button.
void HornButton(Transform* parent) {
    GameObject* object = UiKit::Node(
        "Horn", parent, {UiKit::kBottomMiddle, {kRowInner, kRowY + kRowButton.y + 12.0f}, kRowButton});
    platform::Image* face = UiKit::Picture(*object, "rounded", UiKit::kControl, true);
    UiKit::Label("Label", object->transform(), {{0.5f, 0.5f}, {0.0f, 0.0f}, kRowButton}, "HORN", kButtonText,
                 platform::TextAnchor::MiddleCenter, UiKit::kText, true);
    auto* sound = object->AddComponent<platform::AudioSource>();
    sound->clip = SoundLibrary::Get(SoundLibrary::Sound::Horn);
    sound->loop = true;
    sound->playOnAwake = false;
    auto* horn = object->AddComponent<Horn>();
    horn->sound = sound;
    // Lit while it sounds, whichever finger, key or pad button holds it.
    auto* lamp = object->AddComponent<StateLamp>();
    lamp->looks.push_back({face, UiKit::kAccent, UiKit::kControl});
    lamp->is_on = [horn = platform::Ref<Horn>(horn)] { return horn && horn->sounding(); };
}

GameObject* SharedControls(Transform* canvas, MainController& controller) {
    GameObject* ui = UiKit::Fill("DrivingUi", canvas);
    Transform* parent = ui->transform();
    controller.revers_direction = Reverser(parent, controller);
    ControllerActions::OnClick(
        *UiKit::PushButton("Camera", parent, {UiKit::kBottomMiddle, {kRowInner, kRowY}, kRowButton}, "VIEW",
                           UiKit::kControl, kButtonText),
        controller, [](MainController& c) { c.SwapCamera(-1); });
    platform::Button* lights =
        UiKit::PushButton("Lights", parent, {UiKit::kBottomMiddle, {kRowOuter, kRowY}, kRowButton}, "LIGHTS",
                          UiKit::kControl, kButtonText);
    ShowState(
        *lights, controller, [](const MainController& c) { return c.lights_on(); }, "ON", "OFF");
    ControllerActions::OnClick(*lights, controller, [](MainController& c) { c.Lights(); });
    HornButton(parent);

    controller.speedometre =
        Dial("Speedometer", parent, {UiKit::kBottomMiddle, {-kDialX, kDialY}, {kSpeedDial, kSpeedDial}},
             "km/h", kSpeedScale);
    Readout(*controller.speedometre, kSpeedDial);
    controller.tahometre =
        Dial("Accelerometer", parent, {UiKit::kBottomMiddle, {kDialX, kDialY}, {kAccelDial, kAccelDial}},
             "accel", kAccelScale);
    controller.minmap = Strip(parent);

    // Offered by the run at a free-ride stop; what it does belongs to the walking driver.
    platform::Button* get_out =
        UiKit::PushButton("GetOut", parent, {UiKit::kRightMiddle, {-330.0f, kLeverY}, {190.0f, 68.0f}},
                          "GET OUT", UiKit::kPanelButton, kButtonText);
    get_out->gameObject()->SetActive(false);
    controller.getOutButton = get_out;
    return ui;
}

}  // namespace

Transform* GameHud::Build(Transform* canvas, MainController& controller) {
    GameObject* shared = SharedControls(canvas, controller);
    // Both layouts under one switch, so a driver on foot hides the cab's levers with its buttons while
    // the layout choice stays as it was.
    GameObject* layouts = UiKit::Fill("CabControls", canvas);
    controller.trainUi = {shared, layouts};
    controller.arcadeControls = ArcadeLayout(layouts->transform(), controller);
    controller.hardcoreControls = HardcoreLayout(layouts->transform(), controller);
    return shared->transform();
}
