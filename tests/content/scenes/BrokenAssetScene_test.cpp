// The window's screen for a damaged content file: it replaces the scene it was in and says what.
#include "content/scenes/BrokenAssetScene.h"

#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

namespace {

class BrokenAssetSceneTest : public WorldTest {};

TEST_F(BrokenAssetSceneTest, ReplacesTheSceneAndNamesTheDamage) {
    platform::GameObject::Create("LeftOver");
    BrokenAssetScene::Load(world, "damaged asset: assets/lines.json: holds no lines");
    Step();

    EXPECT_EQ(world.scenes().active, BrokenAssetScene::kName);
    EXPECT_EQ(ObjectAt(world, "LeftOver"), nullptr);
    const platform::GameObject* damage = ObjectAt(world, "BrokenAssetCanvas/Damage");
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->GetComponent<platform::Text>()->text,
              "damaged asset: assets/lines.json: holds no lines");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

}  // namespace
