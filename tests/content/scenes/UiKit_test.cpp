// The interface builders' shared helpers.
#include "content/scenes/UiKit.h"

#include <gtest/gtest.h>

#include <string>

#include "support/WorldFixture.h"

using platform::GameObject;
using platform::Transform;

namespace {

// The scenes' names are full paths from the canvas; the canvas's own name is the first step and only
// a whole first step that matches it is left out.
TEST_F(WorldTest, BelowCanvasFindsFullAndRelativePaths) {
    GameObject* canvas = GameObject::Create("GameCanvas");
    GameObject* ui = GameObject::Create("DrivingUi", canvas->transform());
    GameObject* minimap = GameObject::Create("Minimap", ui->transform());
    GameObject* lookalike = GameObject::Create("GameCanvasX", canvas->transform());
    GameObject* inner = GameObject::Create("Minimap", lookalike->transform());
    struct Case {
        const char* path;
        GameObject* found;
    };
    const Case cases[] = {
        {"GameCanvas/DrivingUi/Minimap", minimap},
        {"DrivingUi/Minimap", minimap},
        {"GameCanvasX/Minimap", inner},
        {"GameCanvas/Nothing", nullptr},
    };
    for (const Case& c : cases) {
        Transform* found = UiKit::BelowCanvas(*canvas->transform(), c.path);
        EXPECT_EQ(found ? found->gameObject() : nullptr, c.found) << c.path;
    }
}

}  // namespace
