// A renderer's private copy of a shared material.
#include "platform/render/MeshRenderer.h"

#include <memory>

#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Checks when renderers share one Material object and when OwnMaterial gives one of them its own.
// The fixture builds a fresh lamp for a test and Make puts that same pointer on the renderers, so
// an edit seen through a second renderer proves sharing, and an edit that leaves lamp alone proves
// a copy.
class MeshRendererTest : public WorldTest {
protected:
    MeshRenderer* Make(const char* name) {
        auto* renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
        renderer->material = lamp;
        return renderer;
    }

    std::shared_ptr<Material> lamp = std::make_shared<Material>("Lamp", Color::gray());
};

TEST_F(MeshRendererTest, SharedMaterialEditShowsOnEveryRenderer) {
    MeshRenderer* a = Make("a");
    MeshRenderer* b = Make("b");
    a->material->emission = Color::red();
    EXPECT_EQ(b->material->emission, Color::red());
}

TEST_F(MeshRendererTest, OwnMaterialIsACopyMadeOnceForThatRendererOnly) {
    MeshRenderer* a = Make("a");
    MeshRenderer* b = Make("b");
    Material& own = a->OwnMaterial();
    own.emission = Color::green();
    EXPECT_EQ(own.color, Color::gray()) << "the copy starts from the shared material";
    EXPECT_EQ(a->material.get(), &own);
    EXPECT_EQ(lamp->emission, Color::black());
    EXPECT_EQ(b->material, lamp);
    EXPECT_EQ(&a->OwnMaterial(), &own) << "a second call must not copy again";
}

TEST_F(MeshRendererTest, OwnMaterialCopiesAgainAfterTheMaterialWasReplaced) {
    MeshRenderer* a = Make("a");
    a->OwnMaterial();
    a->material = lamp;
    // Assigning lamp dropped the earlier copy, so this call has to copy anew. Writing through to
    // lamp would turn its emission green and fail the last check.
    a->OwnMaterial().emission = Color::green();
    EXPECT_NE(a->material, lamp);
    EXPECT_EQ(lamp->emission, Color::black());
}

TEST_F(MeshRendererTest, OwnMaterialWithoutAMaterialMakesAWhiteOne) {
    auto* bare = GameObject::Create("bare")->AddComponent<MeshRenderer>();
    // With no material set there is nothing to copy, yet the call returns a reference, so the new
    // material must also be stored in the renderer.
    EXPECT_EQ(bare->OwnMaterial().color, Color::white());
    EXPECT_NE(bare->material, nullptr);
}

}  // namespace
