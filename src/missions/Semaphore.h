#pragma once
#include <deque>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/render/Light.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The free-ride trackside signal: red, green and yellow on a fixed 45-second cycle, each appearance
// starting a random whole number of seconds into it. The rules place it ahead of the train and activate it;
// it faces the train, shows its distance and reports once the train is past it. It decides nothing about
// coins: the rules listen to its events. The signal is this component's own object, shown by Activate and
// hidden by Hide, and reused for every appearance.
class Semaphore : public platform::Component {
public:
    struct SemaphoreColor {
        platform::Color color;
        // Length of the phase, seconds.
        float time;

        SemaphoreColor(const platform::Color& color, float time) : color(color), time(time) {}
    };

    // The running cycle: the front of the queue is the phase being shown.
    struct SemaphoreModel {
        std::deque<SemaphoreColor> queue;
        // Seconds left in the front phase.
        float time = 0.0f;

        // Starts `offset` seconds into the cycle, rounded up to whole seconds. `colors` must not be
        // empty.
        SemaphoreModel(const std::vector<SemaphoreColor>& colors, float offset);

        // A phase that runs out hands over to the next one with its full length: the overshoot is
        // dropped, so a tick never skips a phase.
        void Tick(float t);
        void Swap();
        const platform::Color& CurrentColor() const { return queue.front().color; }
    };

    static constexpr platform::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr platform::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr platform::Color kYellow = platform::Color::Bytes(255, 235, 4);

    // Raised every frame while the train is past the signal, with true when it shows red. The rules
    // hide the signal at the first report, so in play it comes once per appearance.
    platform::Event<bool> OnOverlap;
    // Raised once per appearance, the first frame the train is past the signal, with true when it
    // shows red; whoever records a run listens here without caring who hides the signal.
    platform::Event<bool> OnPassed;

    // The on-screen distance indicator, shown while the train is nearer than distance_to_show.
    platform::Ref<platform::GameObject> Indicator;
    // The on-screen lamp; it blinks once a second during yellow.
    platform::Ref<platform::Image> Light;
    // The distance text, "257 m".
    platform::Ref<platform::Text> label;
    // Scene data that nothing reads.
    platform::Ref<platform::GameObject> stop_signal;
    // The lamps of the signal model; every one shows the current phase.
    std::vector<platform::Ref<platform::Light>> lights;
    float distance_to_show = 300.0f;
    platform::Ref<platform::Transform> player;
    bool active = false;
    // Blink timer of the on-screen lamp during yellow, seconds.
    float sec = 1.0f;
    // The argument of the last Activate, counting down; nothing reads it.
    float time = 0.0f;
    std::vector<SemaphoreColor> colors = DefaultColors();
    SemaphoreModel model{colors, 0.0f};

    // A new appearance for the train `player`: a fresh cycle started a random 0 to `time` seconds in.
    void Activate(platform::Transform* player, float time);
    void Hide();
    bool Active() const { return active; }
    // The signal lies behind the train.
    bool Overlaped() const;

    void Update() override;

    static std::vector<SemaphoreColor> DefaultColors();

private:
    void BlinkLamp();

    bool passed_ = false;
};
