// Parent-child placement, conversions between frames, sibling order and lookup, and the count of
// changes that pose caches watch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Checks transforms against numbers worked out by hand and against a second way of reaching the
// same result. Plain tests build a small hierarchy with Make and compare positions within a
// tolerance, while the chain test compares bit by bit with arithmetic done level by level. The
// change tests share one hierarchy and one table of operations: one test asks whether the global
// change count moved, the other whether world values read earlier still agree with the matrix
// afterwards.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public WorldTest {
protected:
    // Without a parent the object becomes a root. The tests keep plain pointers, which hold only
    // as long as the object stays in the world.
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
    // A direction carries no scale: it has length 1 although the parent's scale is 2.
    ExpectNear(child->forward(), {1, 0, 0});
    // The way back undoes the steps in reverse: (12, 0, 0) less (10, 0, 0) is (2, 0, 0), turned
    // back it is (0, 0, 2), and halved it is (0, 0, 1).
    ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    Transform* parent = Make("parent");
    parent->SetPosition({5, 1, 0});
    parent->SetEulerAngles({0, 45, 0});
    Transform* a = Make("a");
    a->SetPosition({1, 2, 3});
    // With true the local values are reworked so that the world position stays; with false, as for
    // `b`, the local numbers stay and the world position moves with the new parent.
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
    // Yaw -90 turns +Z to -X, so 2 along the own Z axis gives x = -2; were the scale of 3 applied,
    // it would be -6.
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
    // The order goes from a, b, c to c, a, b, which puts `a` at 1 and `b` at 2. Moving `b` to 0
    // then gives b, c, a.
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
    // Accepting this would close a loop, and a walk up the parents such as the one in ThroughChain
    // would never end. The call leaves `a` a root and logs one error.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Each level of a chain as TransformPoint reckons it in general, for comparing bit by bit.
Vector3 ThroughChain(const Transform& t, Vector3 p) {
    // Goes from the innermost level outwards, at each one scaling, then rotating, then moving. The
    // order of operations matters twice: for the placement, and because floating-point results are
    // compared to the bit.
    for (const Transform* level = &t; level; level = level->parent())
        p = level->localPosition() + level->localRotation() * (level->localScale() * p);
    return p;
}

bool SameBits(const Vector3& a, const Vector3& b) {
    // Comparing with == would not do: it takes +0 and -0 for equal, and a NaN for different from
    // itself.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Levels that leave points alone (groups holding parts) are passed through without the arithmetic:
// the answer must still be that arithmetic's to the bit, zeros' signs and non-finite points included.
TEST_F(TransformTest, PointsThroughPlainGroupsComeOutAsTheArithmeticGives) {
    Transform* turned = Make("turned");
    turned->SetPosition({-266.155f, 0.0f, 2903.32f});
    turned->SetEulerAngles({0.0f, -28.3f, 0.0f});
    Transform* group = Make("group", turned);
    Transform* nearly = Make("nearly", group);
    // -0 + -0 stays -0 while -0 + +0 gives +0, so the sign of a zero offset can reach the result,
    // yet == can't tell such a level from an untouched one.
    nearly->SetLocalPosition({-0.0f, 0.0f, 0.0f});  // a -0 is not the fresh +0
    Transform* part = Make("part", nearly);
    part->SetLocalPosition({0.0f, 2.075f, -2.27f});
    Transform* top = Make("top");
    // A chain made of untouched levels only, whereas `part` has untouched levels between ones that
    // do move points.
    Transform* under_top = Make("under top", top);
    const float inf = std::numeric_limits<float>::infinity();
    // Infinity times the zeros of an identity rotation is NaN, so even a level that seems to do
    // nothing can change such a point. 1e-40 is below the smallest normal float and would show a
    // flush to zero.
    for (const Vector3 p :
         {Vector3(0.0f), Vector3(-0.0f), Vector3(-0.0f, 1.5f, -0.0f), Vector3(1e-40f, -3.0f, 7.25f),
          Vector3(inf, 0.0f, 1.0f), Vector3(std::nanf(""), 0.0f, 0.0f)})
        for (const Transform* t : {part, nearly, group, under_top, top}) {
            const Vector3 expected = ThroughChain(*t, p), actual = t->TransformPoint(p);
            // Two NaNs may differ in their bits, so it is enough that x is NaN on both sides; y
            // and z are not compared then.
            EXPECT_TRUE(SameBits(actual, expected) || (std::isnan(actual.x) && std::isnan(expected.x)))
                << t->gameObject()->name << " at " << p.x << " " << p.y << " " << p.z;
        }
}

struct ChangeCase {
    std::string name;
    // A plain function pointer, so the table's lambdas can't capture; whatever a row needs comes
    // in through the two transforms.
    void (*change)(Transform& t, Transform& elsewhere);
    // Whether the operation must move the change count.
    bool counts;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on failure.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

// `t` under a turned parent with a child of its own, and a scaled transform `elsewhere` to move it to.
class ChangeCountTest : public TransformTest, public ::testing::WithParamInterface<ChangeCase> {
protected:
    void SetUp() override {
        TransformTest::SetUp();
        Transform* parent = Make("parent");
        parent->SetPosition({1, 2, 3});
        parent->SetEulerAngles({0, 30, 0});
        t = Make("t", parent);
        // A row that expects a count must set something other than the values given here, or it
        // would change nothing.
        t->SetLocalPosition({0, 0, 1});
        // The scales are uniform because `below` is turned against `t`: a non-uniform one would
        // shear its axes, and the matrix columns would no longer give a plain rotation and scale.
        t->SetLocalScale(Vector3(1.5f));
        below = Make("below", t);
        below->SetLocalPosition({1, 0, 0});
        below->SetLocalEulerAngles({10, 0, 0});
        elsewhere = Make("elsewhere");
        elsewhere->SetPosition({5, 0, 0});
        elsewhere->SetLocalScale(Vector3(3.0f));
    }

    Transform* t = nullptr;
    Transform* below = nullptr;
    Transform* elsewhere = nullptr;
};

// A change the count misses leaves a cached pose (a collider's) stale; a count where nothing changed
// only costs a check.
TEST_P(ChangeCountTest, CountsEveryNewPlacementAndParent) {
    // Read after SetUp, as the count is shared by all transforms and building the hierarchy may
    // move it. The test asks only whether it moved, so an operation may count more than once.
    const uint64_t before = Transform::changeCount();
    GetParam().change(*t, *elsewhere);
    EXPECT_EQ(Transform::changeCount() != before, GetParam().counts);
}

// World values are kept between changes: each change must reach the values kept below it.
TEST_P(ChangeCountTest, KeptWorldValuesFollowTheChange) {
    // These reads are there to fill the kept values; without them nothing could be stale and the
    // comparison below would prove little. `below` is included because a change to `t` must also
    // reach its child.
    for (Transform* read : {t, below}) {
        read->position();
        read->rotation();
        read->lossyScale();
    }

    GetParam().change(*t, *elsewhere);
    for (Transform* read : {t, below}) {
        // The columns are the reference: m[3] is the position, and m[0] to m[2] are the own axes
        // stretched by the scale, so their lengths give the scale and their normalised forms the
        // directions.
        const Matrix4x4 m = read->localToWorldMatrix();
        ExpectNear(read->position(), Vector3(m[3]));
        ExpectNear(read->forward(), glm::normalize(Vector3(m[2])));
        ExpectNear(read->up(), glm::normalize(Vector3(m[1])));
        ExpectNear(read->lossyScale(),
                   {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
    }
}

// Both tests run every row, so the rows that expect no count are checked for stale values too. The
// names become test names and have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Operations, ChangeCountTest,
    ::testing::Values(
        ChangeCase{"SetLocalPosition", [](Transform& t, Transform&) { t.SetLocalPosition(Vector3(0, 1, 1)); },
                   true},
        ChangeCase{"SetLocalRotation",
                   [](Transform& t, Transform&) { t.SetLocalRotation(Math::Euler(vec3::up)); }, true},
        ChangeCase{"SetLocalScale", [](Transform& t, Transform&) { t.SetLocalScale(Vector3(2)); }, true},
        ChangeCase{"SetLocalEulerAngles",
                   [](Transform& t, Transform&) { t.SetLocalEulerAngles(vec3::right); }, true},
        ChangeCase{"SetPosition", [](Transform& t, Transform&) { t.SetPosition(vec3::zero); }, true},
        ChangeCase{"SetRotation", [](Transform& t, Transform&) { t.SetRotation(Math::Euler(vec3::forward)); },
                   true},
        ChangeCase{"SetPositionAndRotation",
                   [](Transform& t, Transform& e) { t.SetPositionAndRotation(e.position(), e.rotation()); },
                   true},
        ChangeCase{"Translate", [](Transform& t, Transform&) { t.Translate(vec3::forward); }, true},
        ChangeCase{"RotateInOwnAxes", [](Transform& t, Transform&) { t.Rotate(vec3::up); }, true},
        ChangeCase{"RotateInWorldAxes", [](Transform& t, Transform&) { t.Rotate(vec3::up, Space::World); },
                   true},
        ChangeCase{"RotateAround",
                   [](Transform& t, Transform&) { t.RotateAround(vec3::zero, vec3::up, 45.0f); }, true},
        ChangeCase{"LookAt", [](Transform& t, Transform& e) { t.LookAt(e); }, true},
        // Keeping the world placement still changes the chain the pose is made from.
        ChangeCase{"SetParentKeepingPlacement", [](Transform& t, Transform& e) { t.SetParent(&e, true); },
                   true},
        ChangeCase{"SetParentToNone", [](Transform& t, Transform&) { t.SetParent(nullptr, false); }, true},
        ChangeCase{"SameLocalPosition",
                   [](Transform& t, Transform&) { t.SetLocalPosition(t.localPosition()); }, false},
        ChangeCase{"SameLocalScale", [](Transform& t, Transform&) { t.SetLocalScale(t.localScale()); },
                   false},
        ChangeCase{"SameParent", [](Transform& t, Transform&) { t.SetParent(t.parent()); }, false},
        ChangeCase{"RefusedParent", [](Transform& t, Transform&) { t.parent()->SetParent(&t); }, false},
        ChangeCase{"SiblingOrder", [](Transform& t, Transform&) { t.SetAsFirstSibling(); }, false},
        ChangeCase{"Reads", [](Transform& t, Transform& e) { t.TransformPoint(e.position()); }, false}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

}  // namespace
