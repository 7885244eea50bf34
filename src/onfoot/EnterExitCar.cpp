#include "onfoot/EnterExitCar.h"

#include <string>

#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "missions/GameEvents.h"
#include "onfoot/OnFootView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Joystick.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace {

// While driving, the on-screen stick's vertical travel looks up and down (the free cabin view);
// on foot it walks.
void JoystickVertical(const std::string& axis) {
    if (platform::Joystick* stick = platform::FindObjectOfType<platform::Joystick>(true)) {
        stick->verticalAxisName = axis;
        stick->RegisterAxes();
    }
}

// The driver's hands go back on the levers as they stand: whatever moved the train meanwhile (the
// passenger ride's autopilot) leaves no throttle or brake behind that the levers do not show.
void TakeTheLevers(const platform::GameObject& controls) {
    for (const platform::Slider* lever : controls.GetComponentsInChildren<platform::Slider>())
        lever->onValueChanged(lever->value());
}

}  // namespace

void EnterExitCar::Start() {
    MainController& controller = *MainController::Instance;
    getOut = controller.getOutButton;
    // The button belongs to the run's interface and outlives the car: the press leaves with it.
    get_out_press_ = getOut->onClick.Connect([this] { GetOut(); });
    player = controller.fpsController;
}

platform::Routine EnterExitCar::Act(platform::Ref<platform::GameObject> fpsplayer) {
    player = fpsplayer;
    GetIn();
    co_await platform::WaitForSeconds(waitTime);
}

void EnterExitCar::GetIn() {
    MainController& controller = *MainController::Instance;
    JoystickVertical("Mouse Y");
    controller.cam->SetEnabled(true);
    player->SetActive(false);
    player->transform()->SetParent(transform(), false);
    player->transform()->SetLocalPosition(platform::vec3::zero);
    player->transform()->SetLocalRotation(platform::Math::Identity());
    getOut->gameObject()->SetActive(true);
    OnFootView::HearFrom(*controller.cam->gameObject(), OnFootView::FigureCamera(*player));
    for (const platform::Ref<platform::GameObject>& ui : controller.trainUi) {
        ui->SetActive(true);
        TakeTheLevers(*ui);
    }
    controller.SwapCamera(1);
}

void EnterExitCar::GetOut() {
    MainController& controller = *MainController::Instance;
    JoystickVertical("Vertical");
    getOut->gameObject()->SetActive(false);
    // Off the car first: a figure left hanging on it would ride away with the train.
    player->transform()->SetParent(nullptr, true);
    player->SetActive(true);
    const platform::Transform& exit = *controller.currentGetOutPosition;
    player->transform()->SetPositionAndRotation(exit.position(), exit.rotation());
    Train& car = *GetComponent<Train>();
    car.ShowBody(true);
    controller.cam->SetEnabled(false);
    OnFootView::HearFrom(OnFootView::FigureCamera(*player), *controller.cam->gameObject());
    for (const platform::Ref<platform::GameObject>& ui : controller.trainUi) ui->SetActive(false);
    car.ShowCabin(false);
    controller.events->DisableCabinEnter(true, false);
}

const platform::NamedOperations& EnterExitCar::Operations() const {
    static const auto ops = platform::NamedOperations().AddRoutine("Act", &EnterExitCar::Act);
    return ops;
}
