// Which widget a press reaches, and where the rest of that press goes.
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"

using namespace platform;
using platform::ui_test::kScreenCentre;
using platform::ui_test::UiTest;

namespace {

// Writes every pointer event it gets as "<object>.<event>" into a shared journal.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IDragHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    // Holds a reference to the fixture's vector, so several recorders and the buttons write into
    // one sequence and the order between widgets can be checked.
    explicit PointerRecorder(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnDrag(const PointerEventData& data) override {
        Note("drag");
        // Overwritten by each drag, so a test sees the movement of the latest event and not a
        // total.
        last_delta = data.delta;
    }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    Vector2 last_delta{0.0f};

private:
    void Note(const char* what) { journal_.push_back(name() + "." + what); }
    std::vector<std::string>& journal_;
};

using Journal = std::vector<std::string>;

// Buttons made here note clicks in the same "<object>.click" form as the recorders, which lets one
// journal serve both.
class EventSystemTest : public UiTest {
protected:
    // A box with a button that notes its clicks.
    GameObject* MakeButton(const std::string& name, GameObject* parent, Vector2 position = Vector2(0.0f)) {
        GameObject* box = MakeBox(name, parent, position);
        // The name is captured by value because the handler runs long after this call has
        // returned.
        box->AddComponent<Button>()->onClick += [this, name] { journal.push_back(name + ".click"); };
        return box;
    }
    PointerRecorder* MakeRecorder(const std::string& name, GameObject* parent, Vector2 position) {
        return MakeBox(name, parent, position)->AddComponent<PointerRecorder>(journal);
    }
    // Empties the journal as it returns it, so an expectation covers just what happened since the
    // previous Take().
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(EventSystemTest, LaterSiblingIsOnTop) {
    GameObject* canvas = MakeCanvas();
    MakeButton("A", canvas);
    // Shifted by 30 but still over the centre, so both buttons lie under the tap and sibling order
    // decides.
    GameObject* b = MakeButton("B", canvas, {30, 0});
    events().Tap(kScreenCentre);
    EXPECT_EQ(Take(), Journal{"B.click"});
    b->transform()->SetAsFirstSibling();
    events().Tap(kScreenCentre);
    EXPECT_EQ(Take(), Journal{"A.click"});
}

TEST_F(EventSystemTest, HigherSortingOrderWinsWhateverTheOrderOfMaking) {
    // Made first on purpose: between equal sorting orders the canvas switched on later would be in
    // front, so Hud would win here if the order of 10 were ignored.
    MakeButton("Dialog", MakeCanvas("Popups", 10));
    MakeButton("Hud", MakeCanvas("Hud", 0));
    events().Tap(kScreenCentre);
    EXPECT_EQ(Take(), Journal{"Dialog.click"});
}

TEST_F(EventSystemTest, LabelPassesItsTapToTheButtonAboveIt) {
    GameObject* button = MakeButton("Go", MakeCanvas());
    GameObject* label = GameObject::Create("Label", button->transform());
    label->AddComponent<RectTransform>();
    label->AddComponent<Text>()->text = "GO";
    // Makes sure the label really is the front hit. Otherwise the tap could land on the button
    // directly and prove nothing about passing it up to the parent.
    ASSERT_EQ(events().RaycastAll(kScreenCentre).front()->name(), "Label");
    events().Tap(kScreenCentre);
    EXPECT_EQ(Take(), Journal{"Go.click"});
}

// What a shortcut key may act on: the widget a tap at its middle would reach.
TEST_F(EventSystemTest, AWidgetIsReachedUnlessSomethingOnTopTakesItsMiddle) {
    struct Case {
        const char* what;
        // Runs after the button is made, so a box it adds to the canvas is a later sibling and
        // lies in front of the button.
        std::function<void(GameObject& canvas, GameObject& button)> arrange;
        bool reached;
    };
    const Case cases[] = {
        {"alone", [](GameObject&, GameObject&) {}, true},
        {"under its own label",
         [](GameObject&, GameObject& button) {
             // A child of the button covers its middle but still counts as reaching it, because a
             // tap on the label climbs to the button.
             GameObject* label = GameObject::Create("Label", button.transform());
             label->AddComponent<RectTransform>();
             label->AddComponent<Text>()->text = "GO";
         },
         true},
        {"under a panel's backdrop",
         [this](GameObject& canvas, GameObject&) { MakeBox("Backdrop", &canvas, {}, {1280, 720}); }, false},
        {"half under another button",
         [this](GameObject& canvas, GameObject&) { MakeButton("Other", &canvas, {40, 0}); }, false},
        {"beside a box that leaves its middle free",
         [this](GameObject& canvas, GameObject&) { MakeBox("Beside", &canvas, {80, 0}); }, true},
        {"under a box that takes no taps",
         [this](GameObject& canvas, GameObject&) {
             // The box is still drawn over the button, but the search for a target passes through
             // it.
             MakeBox("Glass", &canvas)->GetComponent<Image>()->raycastTarget = false;
         },
         true},
    };
    for (const Case& c : cases) {
        GameObject* canvas = MakeCanvas();
        GameObject* button = MakeButton("Go", canvas);
        c.arrange(*canvas, *button);
        EXPECT_EQ(events().Reaches(*button), c.reached) << c.what;
        // Clears the case away at once; a backdrop left behind would cover the button of the next
        // one.
        world.DestroyImmediate(canvas);
    }
    // This object has no RectTransform and no canvas, so it has no middle that could be taken.
    EXPECT_TRUE(events().Reaches(*GameObject::Create("NotLaidOut"))) << "nothing can cover it";
}

TEST_F(EventSystemTest, PressOutsideEveryWidgetReachesNothing) {
    MakeButton("Go", MakeCanvas());
    // A point near the corner of the screen, far from the button at its centre.
    events().Tap({10, 10});
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventSystemTest, OnlyAPressOnAWidgetCountsAsHeldOnOne) {
    MakeButton("Go", MakeCanvas());
    events().PointerDown(3, {10, 10});
    // A press that hits nothing is still tracked as held; what it lacks is a widget.
    EXPECT_TRUE(events().IsPointerPressed(3));
    EXPECT_FALSE(events().IsPointerOnWidget(3));  // bare scene: the drag may look around
    events().PointerUp(3, {10, 10});
    events().PointerDown(3, {640, 360});
    EXPECT_TRUE(events().IsPointerOnWidget(3));
    events().PointerUp(3, {640, 360});
    // Letting go also forgets the widget, so a finished press does not keep counting as held on
    // one.
    EXPECT_FALSE(events().IsPointerOnWidget(3));
}

// A cover on a canvas above a button, changed one way per case: does the tap reach the cover, fall
// through to the button beneath, or stop at the cover without acting?
struct CoverCase {
    std::string name;
    std::function<void(GameObject& canvas, GameObject& panel, GameObject& cover)> change;
    // An empty journal means the tap stopped at the cover and nothing acted on it.
    Journal expected;
};

void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

// Builds on EventSystemTest to reuse its buttons and journal.
class CoverTest : public EventSystemTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverTest, TapGoesToTheTopMostTargetThatTakesIt) {
    MakeButton("Under", MakeCanvas("Below", 0));
    GameObject* canvas = MakeCanvas("Above", 1);
    GameObject* panel = MakeBox("Panel", canvas, Vector2(0.0f), {400, 400});
    // The panel is there to carry groups and to be switched off. If its own image took presses, it
    // would stop the tap whenever the cover is out of the way, and "Under.click" could not be
    // reached.
    panel->GetComponent<Image>()->raycastTarget = false;
    GameObject* cover = MakeButton("Cover", panel);
    // Applied once the whole scene stands and before the tap, so the tap has to see the changed
    // state.
    GetParam().change(*canvas, *panel, *cover);
    events().Tap(kScreenCentre);
    EXPECT_EQ(Take(), GetParam().expected);
}

// The cases fall into two kinds. Whatever takes the cover out of the search, such as being
// inactive, having its image disabled or sitting in a group with alpha 0, lets the tap fall
// through to Under. Whatever merely stops the button from acting leaves its image in the way, and
// nothing is clicked.
INSTANTIATE_TEST_SUITE_P(
    Covers, CoverTest,
    ::testing::Values(
        CoverCase{"Plain", [](GameObject&, GameObject&, GameObject&) {}, {"Cover.click"}},
        CoverCase{"CoverInactive",
                  [](GameObject&, GameObject&, GameObject& c) { c.SetActive(false); },
                  {"Under.click"}},
        CoverCase{"PanelInactive",
                  [](GameObject&, GameObject& p, GameObject&) { p.SetActive(false); },
                  {"Under.click"}},
        CoverCase{"CanvasDisabled",
                  [](GameObject& canvas, GameObject&, GameObject&) {
                      canvas.GetComponent<Canvas>()->SetEnabled(false);
                  },
                  {"Under.click"}},
        CoverCase{
            "NotARaycastTarget",
            [](GameObject&, GameObject&, GameObject& c) { c.GetComponent<Image>()->raycastTarget = false; },
            {"Under.click"}},
        CoverCase{"ImageDisabled",
                  [](GameObject&, GameObject&, GameObject& c) { c.GetComponent<Image>()->SetEnabled(false); },
                  {"Under.click"}},
        CoverCase{"GroupLetsPressesThrough",
                  [](GameObject&, GameObject& p, GameObject&) {
                      // Set on the panel, not the cover: the group reaches down to the widgets
                      // inside it.
                      p.AddComponent<CanvasGroup>()->blocksRaycasts = false;
                  },
                  {"Under.click"}},
        CoverCase{
            "GroupFadedOut",
            [](GameObject&, GameObject& p, GameObject&) { p.AddComponent<CanvasGroup>()->alpha = 0.0f; },
            {"Under.click"}},
        CoverCase{"DisabledGroupHasNoEffect",
                  [](GameObject&, GameObject& p, GameObject&) {
                      auto* g = p.AddComponent<CanvasGroup>();
                      g->blocksRaycasts = false;
                      // Once disabled, the group's blocksRaycasts = false no longer counts and the
                      // cover takes the tap again.
                      g->SetEnabled(false);
                  },
                  {"Cover.click"}},
        // Locked widgets still cover what is beneath them.
        CoverCase{
            "ButtonNotInteractable",
            [](GameObject&, GameObject&, GameObject& c) { c.GetComponent<Button>()->interactable = false; },
            {}},
        CoverCase{"GroupLocked",
                  [](GameObject&, GameObject& p, GameObject&) {
                      // Locks the button through its parent. The image is still hit, so the tap
                      // does not reach Under.
                      p.AddComponent<CanvasGroup>()->interactable = false;
                  },
                  {}},
        CoverCase{
            "ButtonDisabled",
            [](GameObject&, GameObject&, GameObject& c) { c.GetComponent<Button>()->SetEnabled(false); },
            {}}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return info.param.name; });

// The press ties the pointer to Lever, so the drags and the release go there even when the pointer
// is over Other, which notes nothing.
TEST_F(EventSystemTest, DragAndReleaseGoToThePressedWidget) {
    GameObject* canvas = MakeCanvas();
    PointerRecorder* lever = MakeRecorder("Lever", canvas, {0, 0});
    MakeRecorder("Other", canvas, {300, 0});
    events().PointerDown(0, kScreenCentre);
    events().PointerDrag(0, kScreenCentre + Vector2(120, 0));
    events().PointerDrag(0, kScreenCentre + Vector2(300, 0));
    // The delta is measured from the previous drag and not from the press: 300 - 120 = 180.
    EXPECT_EQ(lever->last_delta, Vector2(180, 0));
    events().PointerUp(0, kScreenCentre + Vector2(300, 0));
    // Released over another widget: no tap for either.
    EXPECT_EQ(Take(), (Journal{"Lever.down", "Lever.drag", "Lever.drag", "Lever.up"}));

    events().PointerDown(0, kScreenCentre);
    events().PointerDrag(0, kScreenCentre + Vector2(300, 0));
    // Back inside Lever on release, so it is a click despite the trip of 300 in between. What
    // counts is where the pointer is let go, not how far it went.
    events().PointerUp(0, kScreenCentre + Vector2(10, 0));
    EXPECT_EQ(Take(), (Journal{"Lever.down", "Lever.drag", "Lever.up", "Lever.click"}));
}

// Pointer ids 1 and 2 each keep their own pressed widget. The release of 2 in the middle leaves
// press 1 intact, which still ends in a click on Left.
TEST_F(EventSystemTest, FingersArePressesOfTheirOwn) {
    GameObject* canvas = MakeCanvas();
    MakeRecorder("Left", canvas, {-300, 0});
    MakeRecorder("Right", canvas, {300, 0});
    events().PointerDown(1, kScreenCentre + Vector2(-300, 0));
    events().PointerDown(2, kScreenCentre + Vector2(300, 0));
    // Moves by 20 and stays on Left.
    events().PointerDrag(1, kScreenCentre + Vector2(-280, 0));
    events().PointerUp(2, kScreenCentre + Vector2(300, 0));
    events().PointerUp(1, kScreenCentre + Vector2(-300, 0));
    EXPECT_EQ(Take(), (Journal{"Left.down", "Right.down", "Left.drag", "Right.up", "Right.click", "Left.up",
                               "Left.click"}));
}

TEST_F(EventSystemTest, MissedReleaseIsLetGoWithoutATap) {
    GameObject* canvas = MakeCanvas();
    MakeRecorder("Lever", canvas, {0, 0});
    events().PointerDown(0, kScreenCentre);
    // A second down with the same id and no release between them. The old press is closed with an
    // up but no click, and the new one hits no widget, so nothing more is noted.
    events().PointerDown(0, {10, 10});
    EXPECT_EQ(Take(), (Journal{"Lever.down", "Lever.up"}));
    // The pointer counts as held because of the new press on bare screen.
    EXPECT_TRUE(events().IsPointerPressed(0));
}

TEST_F(EventSystemTest, ClickThatDestroysItsOwnButtonEndsCleanly) {
    GameObject* close = MakeButton("Close", MakeCanvas());
    // Added after the handler from MakeButton, so the click is noted before the button goes. The
    // button is destroyed while its own onClick is still running, and the event system has to
    // finish the tap without it.
    close->GetComponent<Button>()->onClick += [close] { DestroyImmediate(close); };
    events().Tap(kScreenCentre);
    EXPECT_EQ(Take(), Journal{"Close.click"});
    events().Tap(kScreenCentre);
    // The second tap finds nothing at the centre, which shows the button is really gone.
    EXPECT_TRUE(Take().empty());
}

}  // namespace
