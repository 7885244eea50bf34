// Every passenger body model is whole: the pieces the walk poses, meshes with materials, feet
// on the ground; and together they vary.
#include "content/passengers/PassengerBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "content/passengers/PassengerWalk.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Each name is searched for on the instantiated body, so a model that renames or lacks one of them
// stops the test with that name in the message.
constexpr const char* kPieces[] = {PassengerWalk::kHead,    PassengerWalk::kTorso,
                                   PassengerWalk::kLeftArm, PassengerWalk::kRightArm,
                                   PassengerWalk::kLeftLeg, PassengerWalk::kRightLeg};

// Lowest and highest point of every mesh in the body, in world space.
std::pair<float, float> VerticalExtent(const GameObject& body) {
    // The start values are inverted so that the first vertex replaces both. A body without
    // vertices returns (1e9, -1e9), which fails the ground check instead of slipping through it.
    float low = 1e9f, high = -1e9f;
    for (const MeshFilter* filter : body.GetComponentsInChildren<MeshFilter>()) {
        for (const Vector3& v : filter->mesh->vertices) {
            // Vertices are stored relative to their own piece, so they must go through that
            // piece's transform before heights can be compared across the body.
            const float y = filter->transform()->TransformPoint(v).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    return {low, high};
}

using PassengerBodiesTest = WorldTest;

TEST_F(PassengerBodiesTest, EveryModelIsWholeAndTheyVary) {
    const auto& models = PassengerBodies::Models();
    // This also keeps the size comparisons at the end from passing on an empty list, where 0 would
    // equal 0.
    ASSERT_GE(models.size(), 4u);
    std::set<float> heights;
    std::set<std::tuple<float, float, float>> tops;
    for (const PrefabRef& model : models) {
        SCOPED_TRACE(model->name());
        GameObject* body = Instantiate(*model);
        EXPECT_TRUE(body->GetComponent<Animator>());
        for (const char* piece : kPieces) {
            const Transform* t = body->transform()->Find(piece);
            // Fatal, because the pointer is dereferenced on the next line. It ends the whole test,
            // so later models go unchecked.
            ASSERT_TRUE(t) << piece;
            const MeshFilter* filter = t->gameObject()->GetComponent<MeshFilter>();
            ASSERT_TRUE(filter && filter->mesh) << piece;
            EXPECT_GT(filter->mesh->TriangleCount(), 0u) << piece;
            const MeshRenderer* renderer = t->gameObject()->GetComponent<MeshRenderer>();
            ASSERT_TRUE(renderer && renderer->material) << piece;
        }
        // Limbs hang from their pivots.
        for (const char* limb : {PassengerWalk::kLeftArm, PassengerWalk::kLeftLeg}) {
            // The chain needs no null checks: the loop above has already asserted that these
            // pieces and their meshes exist.
            const Transform* pivot = body->transform()->Find(limb);
            const Mesh& mesh = *pivot->gameObject()->GetComponent<MeshFilter>()->mesh;
            // Bounds are in the mesh's own space, where the pivot is at 0. A top at or below 0
            // means that rotating the piece swings it from its upper end.
            EXPECT_LT(mesh.ComputeBounds().max.y, 1e-4f) << limb;
        }

        const auto [low, high] = VerticalExtent(*body);
        EXPECT_NEAR(low, 0.0f, 1e-4f) << "feet on the origin";
        EXPECT_GT(high, 1.4f);
        EXPECT_LT(high, 2.0f);
        heights.insert(high);
        const Color top = body->transform()
                              ->Find(PassengerWalk::kTorso)
                              ->gameObject()
                              ->GetComponent<MeshRenderer>()
                              ->material->color;
        // The tuple supplies the ordering that std::set needs.
        tops.insert({top.r, top.g, top.b});
    }
    // A set drops equal entries, so the sizes match only if no two models share a value: five
    // models with two equal heights would leave four. The floats are compared exactly, so even a
    // tiny difference counts as variety.
    EXPECT_EQ(heights.size(), models.size());
    EXPECT_EQ(tops.size(), models.size());
}

}  // namespace
