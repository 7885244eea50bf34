#include "content/scenes/OnFootPlayer.h"

#include <memory>
#include <string>

#include "content/controls/OnFootShortcuts.h"
#include "content/scenes/UiKit.h"
#include "content/sounds/SoundLibrary.h"
#include "driving/MainController.h"
#include "onfoot/EnterExitPlayer.h"
#include "onfoot/FirstPersonControllerGUI.h"
#include "onfoot/FootstepSurface.h"
#include "onfoot/JoystickDraw.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/input/Joystick.h"
#include "platform/render/Camera.h"
#include "platform/render/SmoothMotion.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using Box = UiKit::Box;
using Sound = SoundLibrary::Sound;

namespace {

// A figure well under the cars' inside height (1.75, less under the cab's curved roof), its eyes 1.5
// above its feet.
constexpr float kFigureHeight = 1.6f;
constexpr float kEyeAboveMiddle = 0.7f;
constexpr float kFieldOfView = 65.0f;
constexpr float kFarClip = 1500.0f;
// The stick's ring and its travel, in canvas units.
constexpr float kStickRange = 70.0f;
constexpr Vector2 kRing{190.0f, 190.0f};
constexpr Vector2 kKnob{90.0f, 90.0f};
// The figure's buttons stand in one column at the right, over the place the cab's POWER lever takes.
constexpr Vector2 kButton{230.0f, 72.0f};
constexpr float kButtonX = -150.0f;
constexpr int kButtonText = 26;

GameObject* Figure(MainController& controller) {
    GameObject* figure = GameObject::Create("FPSController");
    auto* walker = figure->AddComponent<platform::FirstPersonController>();
    walker->height = kFigureHeight;
    walker->mouseLook.MinimumX = -80.0f;
    walker->mouseLook.MaximumX = 80.0f;
    figure->AddComponent<platform::SmoothMotion>();
    auto* steps = figure->AddComponent<platform::AudioSource>();
    steps->playOnAwake = false;
    steps->volume = 0.6f;
    auto* surface = figure->AddComponent<FootstepSurface>();
    surface->platformSteps = {SoundLibrary::Get(Sound::StepPlatformA),
                              SoundLibrary::Get(Sound::StepPlatformB)};
    surface->carSteps = {SoundLibrary::Get(Sound::StepCarA), SoundLibrary::Get(Sound::StepCarB)};

    GameObject* eyes = GameObject::Create("FirstPersonCharacter", figure->transform());
    eyes->transform()->SetLocalPosition({0.0f, kEyeAboveMiddle, 0.0f});
    auto* lens = eyes->AddComponent<platform::Camera>();
    lens->fieldOfView = kFieldOfView;
    lens->nearClipPlane = 0.05f;
    lens->farClipPlane = kFarClip;
    // The driving camera listens until the driver gets out.
    eyes->AddComponent<platform::AudioListener>()->SetEnabled(false);

    figure->SetActive(false);
    controller.fpsController = figure;
    return figure;
}

// The stick appears wherever a finger lands on the left half of the screen.
platform::Image* Stick(Transform* canvas) {
    GameObject* area = UiKit::Node("Joystick", canvas, {{0.25f, 0.5f}, {0.0f, 0.0f}, {640.0f, 720.0f}});
    auto* rect = area->GetComponent<platform::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {0.5f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    rect->anchoredPosition = {0.0f, 0.0f};
    UiKit::Picture(*area, "", {0.0f, 0.0f, 0.0f, 0.0f}, true);
    area->AddComponent<JoystickDraw>();
    area->transform()->SetAsFirstSibling();

    GameObject* back = UiKit::Node("Back", area->transform(), {{0.5f, 0.5f}, {0.0f, 0.0f}, kRing});
    UiKit::Picture(*back, "ring", {1.0f, 1.0f, 1.0f, 0.5f});
    GameObject* knob = UiKit::Node("Stick", area->transform(), {{0.5f, 0.5f}, {0.0f, 0.0f}, kKnob});
    platform::Image* image = UiKit::Picture(*knob, "circle", {1.0f, 1.0f, 1.0f, 0.55f});
    auto* stick = knob->AddComponent<platform::Joystick>();
    stick->movementRange = kStickRange;
    // The driver starts in the cab, where the stick's vertical travel looks up and down.
    stick->verticalAxisName = "Mouse Y";
    return image;
}

platform::Button* Choice(const char* name, Transform* parent, const Box& box, const char* caption) {
    platform::Button* button =
        UiKit::PushButton(name, parent, box, caption, UiKit::kPanelButton, kButtonText);
    button->gameObject()->SetActive(false);
    return button;
}

}  // namespace

void OnFootPlayer::Build(Transform* canvas, MainController& controller) {
    GameObject* figure = Figure(controller);
    platform::Image* stick = Stick(canvas);

    canvas->gameObject()->AddComponent<OnFootShortcuts>();
    GameObject* buttons = UiKit::Fill("OnFoot", canvas);
    Transform* parent = buttons->transform();
    auto* player = figure->AddComponent<EnterExitPlayer>();
    // Only one of the ways in or out is offered at a time, so they share a place.
    const Box in{UiKit::kRightMiddle, {kButtonX, 40.0f}, kButton};
    const Box out{UiKit::kRightMiddle, {kButtonX, -60.0f}, kButton};
    player->getInButton = Choice("GetIn", parent, in, "DRIVE");
    player->getInCarriageButton = Choice("GetInCarriage", parent, in, "BOARD");
    player->getOutCarriageButton = Choice("GetOutCarriage", parent, out, "LEAVE CAR");
    player->getInCabinButton = Choice("GetInCabin", parent, in, "ENTER CAB");
    player->getOutCabinButton = Choice("GetOutCabin", parent, out, "LEAVE CAB");
    // Bought from inside a carriage; the run binds what it does.
    controller.passengerButton =
        Choice("Passenger", parent, {UiKit::kTopRight, {kButtonX, -56.0f}, kButton}, "RIDE (300)");

    // The cab's pause button goes with the cab's controls; on foot this one stands in its place and
    // does what it does.
    platform::Button* pause = UiKit::PushButton(
        "Pause", parent, {{0.0f, 1.0f}, {60.0f, -56.0f}, {76.0f, 76.0f}}, "II", UiKit::kControl, 32);
    pause->onClick += [canvas = platform::Ref<Transform>(canvas)] {
        if (!canvas) return;
        if (const Transform* cab_pause = canvas->Find("DrivingUi/Pause"))
            if (auto* button = cab_pause->gameObject()->GetComponent<platform::Button>()) button->onClick();
    };

    // Drags on the right half look round; a faint hand shows where.
    GameObject* look = UiKit::Node("Look", parent, {{0.75f, 0.5f}, {0.0f, -250.0f}, {220.0f, 40.0f}});
    platform::Image* look_hint = UiKit::Picture(*look, "pill", {1.0f, 1.0f, 1.0f, 0.12f});
    UiKit::Label("Text", look->transform(), {{0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 40.0f}}, "drag to look", 22,
                 platform::TextAnchor::MiddleCenter, UiKit::kDimText);
    buttons->SetActive(false);

    auto* gui = figure->AddComponent<FirstPersonControllerGUI>();
    gui->joystick = stick;
    gui->lookImage = look_hint;
    gui->playerCanvas = buttons;
}
