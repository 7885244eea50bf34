/*
 * Runs one signal through its appearances. Activate picks a random point in the colour cycle and
 * turns the object on; Update then turns the post to the train, refreshes distance and lamps, and
 * raises the events once the train is past. Hide stops this until the next Activate.
 */
#include "missions/Semaphore.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"

Semaphore::SemaphoreModel::SemaphoreModel(const std::vector<SemaphoreColor>& colors, float offset)
    : queue(colors.begin(), colors.end()), time(queue.front().time) {
    if (offset <= 0.0f) return;
    // One-second ticks, because a single large tick would move on by one phase at most. With the
    // default colours an offset of 20.3 gives 21 ticks: 20 use up red, the last leaves green 14
    // seconds.
    for (int i = 0, ticks = static_cast<int>(std::ceil(offset)); i < ticks; ++i) Tick(1.0f);
}

void Semaphore::SemaphoreModel::Tick(float t) {
    time -= t;
    if (time > 0.0f) return;
    Swap();
    time = queue.front().time;
}

void Semaphore::SemaphoreModel::Swap() {
    queue.push_back(queue.front());
    queue.pop_front();
}

std::vector<Semaphore::SemaphoreColor> Semaphore::DefaultColors() {
    return {{kRed, 20.0f}, {kGreen, 15.0f}, {kYellow, 10.0f}};
}

void Semaphore::Activate(platform::Transform* player, float time) {
    // The model reads the front of its queue at once, so it needs at least one colour.
    if (colors.empty()) {
        platform::Log::Warning("Semaphore " + gameObject()->Path() +
                               ": no colours; using red, green, yellow");
        colors = DefaultColors();
    }
    model = SemaphoreModel(colors, platform::Random::Range(0.0f, time));
    this->player = player;
    passed_ = false;
    gameObject()->SetActive(true);
    active = true;
    this->time = time;
}

void Semaphore::Hide() {
    active = false;
    gameObject()->SetActive(false);
    Indicator->SetActive(false);
}

bool Semaphore::Overlaped() const {
    // In the train's own space negative z is behind it.
    return player->InverseTransformPoint(transform()->position()).z < 0.0f;
}

void Semaphore::Update() {
    if (!player || !active) return;
    platform::Transform& self = *transform();
    const platform::Vector3 train = player->position();
    // Turned about the vertical only: on a gradient the post stays upright.
    self.LookAt(platform::Vector3(train.x, self.position().y, train.z));
    time -= platform::Time::deltaTime();

    const float distance = platform::Math::Distance(train, self.position());
    label->text = std::to_string(static_cast<int>(distance)) + " m";
    Indicator->SetActive(distance < distance_to_show);

    model.Tick(platform::Time::deltaTime());
    // A copy: a listener may start a new appearance, and with it a new cycle.
    const platform::Color color = model.CurrentColor();
    Light->color = color;
    for (const platform::Ref<platform::Light>& lamp : lights) lamp->color = color;
    // Blinking can end with the lamp off, so the other colours switch it back on.
    if (color == kYellow)
        BlinkLamp();
    else
        Light->gameObject()->SetActive(true);

    if (!Overlaped()) return;
    const bool red = color == kRed;
    if (!passed_) {
        // Set before the event: a listener that calls Activate clears the flag, and setting it
        // afterwards would silence the new appearance.
        passed_ = true;
        OnPassed(red);
    }
    OnOverlap(red);
}

void Semaphore::BlinkLamp() {
    sec -= platform::Time::deltaTime();
    if (sec >= 0.0f) return;
    platform::GameObject& lamp = *Light->gameObject();
    lamp.SetActive(!lamp.activeSelf());
    sec = 1.0f;
}
