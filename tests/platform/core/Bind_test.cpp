// Handlers that call a member of an object that may be gone.
#include "platform/core/Bind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

struct Door : Component {
    std::vector<std::string> calls;
    void Open() { calls.push_back("open"); }
    void Named(const std::string& name, int n) { calls.push_back(name + std::to_string(n)); }
    bool IsOpen() const { return !calls.empty(); }
};

TEST_F(WorldTest, BoundCallsReachTheTargetWithTheEventsArgumentsWhenItTakesThem) {
    Door* door = GameObject::Create("door")->AddComponent<Door>();
    Event<const std::string&, int> named;
    named += Bind(door, &Door::Named);
    named += Bind(door, &Door::Open);  // takes none: the arguments are dropped
    named += Bind(door, [](Door& d, const std::string& name, int) { d.calls.push_back("lambda " + name); });
    named.Raise("bell", 2);
    EXPECT_EQ(door->calls, (std::vector<std::string>{"bell2", "open", "lambda bell"}));
    EXPECT_TRUE(Bind(door, &Door::IsOpen)());
}

// Pressed after its door is gone, the button's handler raises MissingReference naming the door's
// type, and the event system's catch logs it with the button's path.
TEST_F(WorldTest, BoundCallAfterTheTargetIsGoneReportsTheMissingTarget) {
    Door* door = GameObject::Create("door")->AddComponent<Door>();
    Button* button = GameObject::Create("Knob")->AddComponent<Button>();
    button->onClick += Bind(door, &Door::Open);
    DestroyImmediate(door->gameObject());
    EXPECT_THROW(button->onClick.Raise(), MissingReference);
    World::SafeCall(*button, "OnPointerClick", [button] { button->onClick.Raise(); });
    EXPECT_EQ(log.Count(LogLevel::Error, "MissingReference: the (anonymous namespace)::Door"), 1);
    EXPECT_TRUE(log.Contains("OnPointerClick of Knob"));
}

}  // namespace
