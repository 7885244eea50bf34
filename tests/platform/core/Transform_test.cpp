// Parent-child placement, conversions between frames, sibling order and lookup.
#include <gtest/gtest.h>

#include "support/WorldFixture.h"

using namespace platform;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public WorldTest {
protected:
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
};

TEST_F(TransformTest, ChildFollowsParentPlacement) {
    Transform* parent = Make("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("child", parent);
    child->SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +Z to +X; scale 2 doubles the offset.
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    Transform* parent = Make("parent");
    parent->SetPosition({5, 1, 0});
    parent->SetEulerAngles({0, 45, 0});
    Transform* a = Make("a");
    a->SetPosition({1, 2, 3});
    a->SetParent(parent, true);
    ExpectNear(a->position(), {1, 2, 3});
    Transform* b = Make("b");
    b->SetPosition({1, 2, 3});
    b->SetParent(parent, false);
    ExpectNear(b->localPosition(), {1, 2, 3});
}

TEST_F(TransformTest, TranslateInOwnAxesIsNotScaled) {
    Transform* t = Make("t");
    t->SetEulerAngles({0, -90, 0});
    t->SetLocalScale({3, 3, 3});
    t->Translate({0, 0, 2});
    ExpectNear(t->position(), {-2, 0, 0});
    t->Translate({0, 1, 0}, Space::World);
    ExpectNear(t->position(), {-2, 1, 0});
}

TEST_F(TransformTest, LookAtFacesThePoint) {
    Transform* t = Make("t");
    t->SetPosition({0, 0, 0});
    t->LookAt(Vector3{3, 0, -3});
    ExpectNear(t->forward(), Math::Normalized({3, 0, -3}));
    // A point behind has local z <= 0.
    EXPECT_LE(t->InverseTransformPoint({-3, 0, 3}).z, 0.0f);
}

TEST_F(TransformTest, SiblingOrderAndLookup) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", root);
    Transform* c = Make("c", root);
    Make("deep", b);
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    b->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(root->Find("b/deep")->gameObject()->name, "deep");
    EXPECT_EQ(root->Find("deep"), nullptr);  // only direct children by plain name
    EXPECT_EQ(root->GetChild(7), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "out of bounds"), 1);
}

TEST_F(TransformTest, RefusesToParentUnderOwnDescendant) {
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
