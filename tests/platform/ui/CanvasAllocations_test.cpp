// The window renderer walks the interface every frame, so once the walk's own list has grown it must
// not allocate. This program's global operator new is replaced to count what the test thread
// allocates while a count is running; everything else goes straight to malloc.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"

namespace {

// Per thread: worker threads of other tests may still be allocating while a count runs.
thread_local bool counting = false;
thread_local std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

// Every other form too: a sanitizer replaces them all, and memory from its operator new must never reach
// our free (the library's stable sort takes its buffer with the nothrow form, for one).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(size ? size : 1);
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

using namespace platform;
using platform::ui_test::UiTest;

namespace {

class CanvasAllocationsTest : public UiTest {
protected:
    // Draws every root canvas the way UiRenderer does; returns the allocations and counts the
    // graphics it saw.
    std::size_t Walk(int& drawn) {
        drawn = 0;
        const Canvas::GraphicVisitor visit = [&drawn](Graphic&, const CanvasGroup::Effect&) { ++drawn; };
        const std::size_t before = allocations;
        counting = true;
        for (const Canvas* canvas : Canvas::RootCanvasesBackToFront(world)) canvas->VisitGraphics(visit);
        counting = false;
        return allocations - before;
    }
};

TEST_F(CanvasAllocationsTest, WalkingTheInterfaceAgainAllocatesNothing) {
    GameObject* hud = MakeCanvas("Hud", 0);
    GameObject* panel = MakeBox("Panel", hud);
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeBox("Needle", panel);
    MakeBox("Speed", panel)->AddComponent<Text>()->text = "42 km/h";
    MakeBox("Map", hud)->AddComponent<Canvas>();
    MakeBox("Station", MakeBox("Line", hud));
    // A top canvas below a faded object that is no canvas.
    GameObject* dialogs = GameObject::Create("Dialogs");
    dialogs->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* popup = MakeCanvas("Popup", 10);
    popup->transform()->SetParent(dialogs->transform());
    MakeBox("Close", popup);

    int drawn = 0;
    Walk(drawn);  // the list of root canvases grows to its size here
    EXPECT_EQ(Walk(drawn), 0u);
    EXPECT_EQ(drawn, 8);

    // Reordering the layers happens in place.
    popup->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(Walk(drawn), 0u);
    EXPECT_EQ(drawn, 8);
}

}  // namespace
