// The measuring helper's log lines.
#include "network/tools/PrintDist.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Sets up a tool holding two pieces whose positions differ by (3, 0, 4), a distance of 5. Each
// test calls one of the tool's methods and reads the captured log, where the answer arrives as
// text.
class PrintDistTest : public WorldTest {
protected:
    PrintDistTest() {
        tool = GameObject::Create("Tool")->AddComponent<PrintDist>();
        tool->t1 = Piece("A", {1.0f, 2.0f, 3.0f});
        tool->t2 = Piece("B", {4.0f, 2.0f, 7.0f});
    }
    static Transform* Piece(const char* name, const Vector3& at) {
        GameObject* piece = GameObject::Create(name);
        piece->transform()->SetPosition(at);
        // Each piece gets a mesh object of its own, so the first mesh check compares two equally
        // empty but distinct meshes and must print False.
        piece->AddComponent<MeshFilter>()->mesh = std::make_shared<Mesh>();
        return piece->transform();
    }

    PrintDist* tool;
};

TEST_F(PrintDistTest, PrintsTheWorldDistance) {
    tool->PrintDistance();
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().text, "5");
}

TEST_F(PrintDistTest, TellsWhetherBothShowTheSameMesh) {
    tool->CheckMesh();
    // Both filters now hold the same pointer.
    tool->t2->GetComponent<MeshFilter>()->mesh = tool->t1->GetComponent<MeshFilter>()->mesh;
    tool->CheckMesh();
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "False");
    EXPECT_EQ(log.lines()[1].text, "True");
}

}  // namespace
