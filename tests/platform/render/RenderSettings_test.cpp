// Scene-wide render settings belong to their world.
#include "platform/render/RenderSettings.h"

#include <memory>

#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Checks that render settings live in a World and that Current() follows the current one: a nested
// World starts from defaults, and its end brings the outer settings back.
class RenderSettingsTest : public WorldTest {};

TEST_F(RenderSettingsTest, EachWorldHasItsOwnSettings) {
    // A separate object, not the world's service, so it keeps the starting values while Current()
    // is edited.
    const RenderSettings defaults(world);
    auto sky = std::make_shared<Material>("Sky");
    RenderSettings::Current().skybox = sky;
    RenderSettings::Current().ambientLight = Color::red();
    EXPECT_EQ(world.Service<RenderSettings>().skybox, sky);
    {
        World next;
        EXPECT_EQ(RenderSettings::Current().skybox, nullptr);
        EXPECT_EQ(RenderSettings::Current().ambientLight, defaults.ambientLight);
    }
    EXPECT_EQ(RenderSettings::Current().ambientLight, Color::red()) << "the outer world is current again";
}

}  // namespace
