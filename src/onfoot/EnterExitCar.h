#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/NamedOperations.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

// On the first car of each train model: switches the run between driving and walking. Leaving the
// cab puts the walking figure on the platform at the station's exit point; taking the seat again
// parks the figure on this car and hands the view back to the cab.
class EnterExitCar : public platform::Component {
public:
    // The walking figure; the controller's fpsController unless set.
    platform::Ref<platform::GameObject> player;
    // The leave-the-cab button; the controller's getOutButton unless set.
    platform::Ref<platform::Button> getOut;
    // Seconds the enter routine waits after taking the seat.
    float waitTime = 1.0f;

    // Takes the driver's seat for `fpsplayer` (the figure's button starts it).
    platform::Routine Act(platform::Ref<platform::GameObject> fpsplayer);
    // From walking to driving, in the free cabin view.
    void GetIn();
    // From driving to walking, at the exit point of the station the train stands at.
    void GetOut();

    void Start() override;
    const platform::NamedOperations& Operations() const override;

private:
    platform::ScopedConnection get_out_press_;
};
