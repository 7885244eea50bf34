/*
 * Builds the menu's pages and wires their buttons to the MenuController. A page is made under the
 * canvas, stored in the controller's field for it, and left by handlers that hide it and show the
 * next. Small components refresh texts and values whenever their object is enabled; the mission
 * page takes the chosen line and its missions from StaticData this way. Start has to run before
 * Settings, which uses StartPanel and looks up the button that opens it. Handlers outlive the
 * builders, so they hold Refs or reach pages through the controller.
 */
#include "content/scenes/MenuPages.h"

#include <string>
#include <vector>

#include "content/scenes/ChosenLayout.h"
#include "content/scenes/LineAssets.h"
#include "content/scenes/MenuKit.h"
#include "content/scenes/MenuSceneNames.h"
#include "content/scenes/MissionBadge.h"
#include "content/scenes/UiKit.h"
#include "menu/LevelButton.h"
#include "menu/LineButton.h"
#include "menu/Loading.h"
#include "menu/MenuController.h"
#include "menu/SoundVolume.h"
#include "network/SubwayData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"

using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector2;
using Box = UiKit::Box;

namespace {

// Lines knows two places for a card, left and right of the middle, so a third card on a page would
// land on top of the second.
constexpr int kLinesPerPage = 2;
// MissionButton centres the grid on column 2 and row 1, both counted from 0. Five columns and
// three rows are thus built into its arithmetic, and a change here or to the 15 missions below
// needs one there.
constexpr int kMissionColumns = 5;
constexpr int kMissionsPerLine = 15;
// Two cards and the arrows beside them fit 1100 units; a card and the BACK under it fit 640.
constexpr Vector2 kLineCard{420.0f, 380.0f};
// Cards 420 wide at -215 and 215 reach from -425 to 425 and leave a gap of 10 between them.
constexpr float kLineCardX = 215.0f;
// Five columns in 1100 units, three rows clear of the title above and of BACK below in 640.
constexpr Vector2 kMissionTile{200.0f, 128.0f};
// The pitch is the tile plus a gap of 10. Five columns take 4 x 210 + 200 = 1040 units and three
// rows 2 x 138 + 128 = 404, just inside the 1050 x 420 grid that Missions makes.
constexpr Vector2 kMissionPitch{210.0f, 138.0f};

// What sets each line apart on its card.
struct LineLook {
    const char* blurb;
    platform::Color color;
};
constexpr LineLook kLineLooks[] = {
    {"Open air through the suburbs", {0.2f, 0.62f, 0.36f, 1.0f}},
    {"Deep line under vaulted halls", {0.84f, 0.3f, 0.26f, 1.0f}},
    {"Deep line, modern stations", {0.22f, 0.5f, 0.9f, 1.0f}},
    {"Small deep tubes, tiled platforms", {0.86f, 0.12f, 0.16f, 1.0f}},
    {"White-tiled vaults, enamel signs", {0.96f, 0.74f, 0.14f, 1.0f}},
};

std::string LineName(int line) {
    return "LINE " + std::to_string(line);
}

const LineLook& LookOf(int line) {
    return kLineLooks[static_cast<size_t>(line - 1) % std::size(kLineLooks)];
}

GameObject* Find(Transform* canvas, const char* path) {
    // The result is used at once, so the path must name an object that has already been built.
    return UiKit::BelowCanvas(*canvas, path)->gameObject();
}

// A horizontal bar from 0 at the left to 1 at the right; with a handle it can be dragged, anywhere on a
// thumb-high strip round the thin track.
platform::Slider* Bar(const std::string& name, Transform* parent, const Box& box, const platform::Color& fill,
                      bool handle) {
    constexpr float kThumb = 76.0f;
    // With a handle the object itself grows to the strip and the visible track becomes a child of
    // the asked size: a 380 x 22 box gives a 380 x 76 strip with the 22-high track in its middle.
    // Without one, the object is the track.
    GameObject* object = UiKit::Node(
        name, parent, handle ? Box{box.anchor, box.position, {box.size.x, kThumb}, box.pivot} : box);
    Transform* track = object->transform();
    if (handle) {
        // Fully transparent: it is there so that a press above or below the thin track still lands
        // on the slider.
        UiKit::Picture(*object, "rect", {0.0f, 0.0f, 0.0f, 0.0f}, true);
        track = UiKit::Node("Track", track, UiKit::Centred(0.0f, 0.0f, box.size))->transform();
    }
    UiKit::Picture(*track->gameObject(), "pill", UiKit::kTrack, handle);
    auto* slider = object->AddComponent<platform::Slider>();
    slider->interactable = handle;
    GameObject* fill_object = UiKit::Fill("Fill", track);
    UiKit::Picture(*fill_object, "pill", fill);
    slider->fillRect = fill_object->GetComponent<platform::RectTransform>();
    if (handle) {
        GameObject* knob = UiKit::Fill("Handle", track);
        UiKit::Picture(*knob, "circle", UiKit::kText);
        auto* rect = knob->GetComponent<platform::RectTransform>();
        // The knob stretches with the track's height, so 18 is added to that, while its width is
        // given whole. For a 22-high track both come to 40, which keeps the circle round and lets
        // it stand out 9 units above and below.
        rect->sizeDelta = {box.size.y + 18.0f, 18.0f};
        slider->handleRect = rect;
    }
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

void LineCard(Transform* page, float x, int line, const SubwayData::LineInfo* info, MenuController& menu) {
    const LineLook& look = LookOf(line);
    GameObject* card = MenuKit::Card("Line" + std::to_string(line), page, UiKit::Centred(x, 0.0f, kLineCard));
    Transform* t = card->transform();
    UiKit::Picture(*UiKit::Node("Band", t, {{0.5f, 1.0f}, {0.0f, -14.0f}, {kLineCard.x - 28.0f, 12.0f}}),
                   "pill", look.color);
    const float inner = kLineCard.x - 20.0f;
    UiKit::Label("Name", t, UiKit::Centred(0.0f, 128.0f, {inner, 50.0f}), LineName(line), 44,
                 platform::TextAnchor::MiddleCenter, UiKit::kText, true);
    UiKit::Label("Blurb", t, UiKit::Centred(0.0f, 85.0f, {inner, 34.0f}), look.blurb, 24,
                 platform::TextAnchor::MiddleCenter, UiKit::kDimText);
    // Without line data, or with a line that names no stations, the card leaves out the count and
    // the two ends but keeps both of its buttons. The check also guards front() and back(), which
    // need at least one station.
    if (info && !info->stations.empty()) {
        UiKit::Label("Stations", t, UiKit::Centred(0.0f, 48.0f, {inner, 32.0f}),
                     std::to_string(info->StationsCount()) + " stations", 24,
                     platform::TextAnchor::MiddleCenter, UiKit::kAccent, true);
        UiKit::Label("Ends", t, UiKit::Centred(0.0f, 15.0f, {inner, 30.0f}),
                     info->stations.front() + " - " + info->stations.back(), 21,
                     platform::TextAnchor::MiddleCenter, UiKit::kDimText);
    }

    const Vector2 button{kLineCard.x - 40.0f, 76.0f};
    platform::Button* missions =
        MenuKit::Button("Missions", t, UiKit::Centred(0.0f, -60.0f, button), "MISSIONS", MenuKit::kPlay, 30);
    // The focus starts on the page's first card.
    missions->focusFirst = x <= 0.0f;
    auto* mission_line = missions->gameObject()->AddComponent<LineButton>();
    mission_line->id = line;
    mission_line->img = missions->GetComponent<platform::Image>();
    // The line is set before the mission page is shown, because that page's components read the
    // chosen line as they are enabled. Shown first, it would carry the title and rewards of the
    // line before.
    MenuKit::OnClick(*missions, menu, [line](MenuController& m) {
        m.SetLine(line);
        m.Line->SetActive(false);
        m.Level->SetActive(true);
    });

    platform::Button* free_ride = MenuKit::Button("FreeRide", t, UiKit::Centred(0.0f, -144.0f, button),
                                                  "FREE RIDE", UiKit::kPanelButton);
    auto* free_line = free_ride->gameObject()->AddComponent<LineButton>();
    free_line->id = line;
    free_line->isFreeRide = true;
    free_line->img = free_ride->GetComponent<platform::Image>();
    MenuKit::OnClick(*free_ride, menu, [line](MenuController& m) { m.LoadFreeRide(line); });
}

void PageArrows(Transform* page, MenuController& menu) {
    const Vector2 size{76.0f, 140.0f};
    platform::Button* prev =
        MenuKit::Button("Prev", page, {UiKit::kLeftMiddle, {70.0f, -10.0f}, size}, "<", MenuKit::kQuiet, 44);
    platform::Button* next = MenuKit::Button("Next", page, {UiKit::kRightMiddle, {-70.0f, -10.0f}, size}, ">",
                                             MenuKit::kQuiet, 44);
    // The operations lock the arrow that has reached its end; the page they leave makes the
    // opposite arrow worth pressing again.
    MenuKit::OnClick(
        *next, menu,
        [next = Ref<platform::Button>(next), prev = Ref<platform::Button>(prev)](MenuController& m) {
            // The pressed arrow is passed along so that the controller can lock it at the last
            // page. Moving forward means there is a page behind, so the other arrow can be opened
            // without a check.
            m.NextLines(*next);
            prev->interactable = true;
        });
    MenuKit::OnClick(
        *prev, menu,
        [next = Ref<platform::Button>(next), prev = Ref<platform::Button>(prev)](MenuController& m) {
            m.PrevLines(*prev);
            next->interactable = true;
        });
    // The first page is the one in view at the start, so there is nothing to go back to. Whether
    // there is a next one is read from line_groups, which must therefore be filled before this
    // function runs.
    prev->interactable = false;
    next->interactable = menu.line_groups.size() > 1;
}

std::string LineTitle(int line) {
    return LineName(line) + "  -  MISSIONS";
}

// Keeps the mission page's title on the line it shows.
class LineTitleText : public platform::Component {
public:
    Ref<platform::Text> text;
    void OnEnable() override { text->text = LineTitle(StaticData::CurrentLine); }
};

void MissionButton(Transform* grid, int mission, MenuController& menu) {
    // Missions run from 1, left to right and then down. Mission 8 has column 2 and row 1 and lands
    // in the exact middle; mission 15 has column 4 and row 2 and lands at 420, -138.
    const int column = (mission - 1) % kMissionColumns, row = (mission - 1) / kMissionColumns;
    const Box box = UiKit::Centred((static_cast<float>(column) - 2.0f) * kMissionPitch.x,
                                   (1.0f - static_cast<float>(row)) * kMissionPitch.y, kMissionTile);
    // Its label is child 0; the reward's coin and figure (children 1 and 2) show only while open.
    platform::Button* button = MenuKit::Button("Mission" + std::to_string(mission), grid, box,
                                               std::to_string(mission), MenuKit::kQuiet, 44);
    Transform* t = button->transform();
    // MenuKit::Button has already made the caption, so it is taken over as the mission's number
    // instead of adding a second text.
    platform::Text* label = t->GetChild(0)->gameObject()->GetComponent<platform::Text>();
    auto* label_rect = label->gameObject()->GetComponent<platform::RectTransform>();
    // Stretched over the tile's upper part, above the reward.
    label_rect->anchorMin = {0.0f, 0.58f};
    // With no extra size and no offset the label fills exactly what its anchors span. Its lower
    // edge lies at 0.58 of the 128-unit tile, about 74 units up, which leaves some 54 for the
    // number.
    label_rect->sizeDelta = {0.0f, 0.0f};
    label_rect->anchoredPosition = {0.0f, 0.0f};
    // Coin and Reward are made straight after the label so that they become children 1 and 2. A
    // new part of the tile belongs after them, or those positions shift.
    UiKit::Picture(*UiKit::Node("Coin", t, UiKit::Centred(-22.0f, 4.0f, {22.0f, 22.0f})), "coin",
                   UiKit::kAccent);
    UiKit::Label("Reward", t, {UiKit::kCentre, {-6.0f, 4.0f}, {90.0f, 28.0f}, {0.0f, 0.5f}}, "", 22,
                 platform::TextAnchor::MiddleLeft, UiKit::kText, true);
    // Two lines at most: "ALL STOPS · 80 km/h · in 1:30".
    platform::Text* goal =
        UiKit::Label("Goal", t, UiKit::Centred(0.0f, -36.0f, {kMissionTile.x - 10.0f, 52.0f}), "", 21,
                     platform::TextAnchor::MiddleCenter, UiKit::kText);
    platform::Text* mark =
        UiKit::Label("Mark", t, {{1.0f, 1.0f}, {-8.0f, -6.0f}, {70.0f, 24.0f}, {1.0f, 1.0f}}, "", 21,
                     platform::TextAnchor::MiddleRight, UiKit::kText, true);
    GameObject* lock = UiKit::Node("Lock", t, UiKit::Centred(0.0f, 0.0f, {40.0f, 40.0f}));
    auto* level = t->gameObject()->AddComponent<LevelButton>();
    level->button = button;
    level->label = label;
    level->block_image = UiKit::Picture(*lock, "rounded:6", UiKit::kDimText);
    auto* badge = t->gameObject()->AddComponent<MissionBadge>();
    badge->mark = mark;
    badge->goal = goal;
    // Missions calls this from mission 1 upwards, so, starting from an empty list, entry i belongs
    // to mission i + 1.
    menu.level_buttons.push_back(level);
    // LoadLevel gets its button while the mission page is still up; then the upgrades page takes
    // over. Both pages are looked up in the controller at the press, so the upgrades page may be
    // built after this one.
    MenuKit::OnClick(*button, menu, [level = Ref<LevelButton>(level)](MenuController& m) {
        m.LoadLevel(*level);
        m.Level->SetActive(false);
        m.Upgrades->SetActive(true);
    });
}

// Shows a button for each mission of the chosen line, with its reward under its number; a line with
// fewer missions than the grid has buttons hides the rest, which would start runs without a mission.
class MissionRewards : public platform::Component {
public:
    // Child i of the grid stands for missions[i], so the grid may hold nothing but the mission
    // buttons, in order. For a line with 12 missions, children 0 to 11 are shown and 12 to 14
    // hidden. Buttons hidden for one line come back for a longer one, since this runs again
    // whenever the page is shown.
    void OnEnable() override {
        for (int i = 0; i < transform()->childCount(); ++i) {
            Transform* button = transform()->GetChild(i);
            const bool known = i < static_cast<int>(StaticData::missions.size());
            button->gameObject()->SetActive(known);
            if (known)
                button->Find("Reward")->gameObject()->GetComponent<platform::Text>()->text =
                    std::to_string(StaticData::missions[static_cast<size_t>(i)].reward);
        }
    }
};

// A pop-up of a page that the page closes when it is left, so coming back never finds it open.
class ClosedOnLeave : public platform::Component {
public:
    Ref<GameObject> popup;
    // Disabling the page is what closes the pop-up, so it works for whichever way the page is
    // left, with no need for the buttons to remember it.
    void OnDisable() override {
        if (popup) popup->SetActive(false);
    }
};

void ControlChoice(Transform* card, MenuController& menu) {
    UiKit::Label("ControlsCaption", card, UiKit::Centred(0.0f, 168.0f, {400.0f, 30.0f}), "CONTROLS", 26,
                 platform::TextAnchor::MiddleCenter, UiKit::kDimText, true);
    platform::Button* arcade = MenuKit::Button(
        "Arcade", card, UiKit::Centred(-106.0f, 114.0f, {196.0f, 76.0f}), "ARCADE", MenuKit::kQuiet);
    platform::Button* hardcore = MenuKit::Button(
        "Hardcore", card, UiKit::Centred(106.0f, 114.0f, {196.0f, 76.0f}), "LEVERS", MenuKit::kQuiet);
    UiKit::Label("ControlsHint", card, UiKit::Centred(0.0f, 50.0f, {400.0f, 50.0f}),
                 "Arcade: smooth sliders.\nLevers: notched power and brake.", 21,
                 platform::TextAnchor::MiddleCenter, UiKit::kDimText);
    auto* chosen = card->gameObject()->AddComponent<ChosenLayout>();
    chosen->arcade = arcade;
    chosen->hardcore = hardcore;
    // The controller and the highlight get the same number, 1 for the sliders and 0 for the
    // levers. The two must agree, or the card would mark the layout that was not chosen.
    MenuKit::OnClick(*arcade, menu, [chosen = Ref<ChosenLayout>(chosen)](MenuController& m) {
        m.ChooseSetting(1);
        chosen->Show(1);
    });
    MenuKit::OnClick(*hardcore, menu, [chosen = Ref<ChosenLayout>(chosen)](MenuController& m) {
        m.ChooseSetting(0);
        chosen->Show(0);
    });
}

// Shows the volume in force each time the settings are.
class StoredVolume : public platform::Component {
public:
    Ref<platform::Slider> slider;
    void OnEnable() override {
        // Showing the volume must not count as changing it: a notifying call would run the
        // slider's handler and send the value straight back to SoundVolume::Set.
        if (slider) slider->SetValueWithoutNotify(SoundVolume::Stored());
    }
};

void VolumeChoice(Transform* card) {
    UiKit::Label("VolumeCaption", card, UiKit::Centred(0.0f, -5.0f, {400.0f, 30.0f}), "SOUND VOLUME", 26,
                 platform::TextAnchor::MiddleCenter, UiKit::kDimText, true);
    platform::Slider* volume =
        Bar("Volume", card, UiKit::Centred(0.0f, -60.0f, {380.0f, 22.0f}), UiKit::kAccent, true);
    volume->SetValueWithoutNotify(SoundVolume::Stored());
    // The slider is assigned once the component exists, so OnEnable has to allow for an empty Ref.
    // The starting value does not depend on it, having been set just above.
    volume->gameObject()->AddComponent<StoredVolume>()->slider = volume;
    volume->onValueChanged += [](float value) { SoundVolume::Set(value); };
}

void EraseProgress(Transform* page, Transform* card, MenuController& menu) {
    platform::Button* erase = MenuKit::Button("Erase", card, UiKit::Centred(0.0f, -150.0f, {320.0f, 76.0f}),
                                              "ERASE PROGRESS", MenuKit::kDanger, 26);
    // The panel hangs on the page, not on the card, so it is untouched when the card is switched
    // off and on below. Settings finds it again by the name "Confirm" to raise it above the other
    // widgets, so the name has to stay the same in both places.
    GameObject* confirm = UiKit::Panel("Confirm", page, {640.0f, 340.0f});
    Transform* c = confirm->transform();
    UiKit::Label("Title", c, UiKit::Centred(0.0f, 100.0f, {560.0f, 60.0f}), "ERASE ALL PROGRESS?", 40,
                 platform::TextAnchor::MiddleCenter, UiKit::kText, true);
    UiKit::Label("Text", c, UiKit::Centred(0.0f, 25.0f, {560.0f, 80.0f}),
                 "Coins, missions, trains and upgrades go back to a new start. This cannot be undone.", 24);
    platform::Button* yes = MenuKit::Button("Yes", c, UiKit::Centred(-130.0f, -100.0f, {220.0f, 76.0f}),
                                            "ERASE", MenuKit::kDanger);
    platform::Button* no = MenuKit::Button("No", c, UiKit::Centred(130.0f, -100.0f, {220.0f, 76.0f}), "KEEP",
                                           UiKit::kPanelButton);
    // Nothing is lost by a key pressed without thinking.
    no->focusFirst = no->cancels = true;
    confirm->SetActive(false);
    erase->onClick += [confirm = Ref<GameObject>(confirm)] { confirm->SetActive(true); };
    MenuKit::OnClick(*yes, menu,
                     [confirm = Ref<GameObject>(confirm), card = Ref<Transform>(card)](MenuController& m) {
                         // Erasing comes first: the volume applied next and the card shown after
                         // it both have to see the emptied store.
                         m.Clear();
                         // The erased store holds no settings either: the defaults are in force, and shown
                         // again.
                         SoundVolume::Apply();
                         // Switching the card off and on makes its components run OnEnable again,
                         // which is how StoredVolume moves the slider to the new value. Without
                         // this the card would go on showing the old one until the page was next
                         // opened.
                         card->gameObject()->SetActive(false);
                         card->gameObject()->SetActive(true);
                         confirm->SetActive(false);
                     });
    no->onClick += [confirm = Ref<GameObject>(confirm)] { confirm->SetActive(false); };
}

// The driving lesson comes again at the start of the next mission run.
void LessonReplay(Transform* page) {
    // Starts at 280, which is 20 units to the right of BACK's end at 60 + 200, and shares its
    // lower edge at 36.
    platform::Button* replay =
        MenuKit::Button("ReplayLesson", page, {{0.0f, 0.0f}, {280.0f, 36.0f}, {300.0f, 76.0f}, {0.0f, 0.0f}},
                        "REPLAY THE LESSON", MenuKit::kQuiet, 24);
    // The caption is the child named "Label" that the button was built with; it is fetched now so
    // that the press can reword it.
    auto* caption =
        replay->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<platform::Text>();
    replay->onClick += [caption = Ref<platform::Text>(caption)] {
        // The flag is saved at once, so the request does not hang on a later save. A second press
        // sets the same flag again and changes nothing more. The new caption tells the player it
        // worked, and nothing here turns it back.
        StaticData::first_time = true;
        StaticData::Save();
        caption->text = "LESSON ON NEXT RUN";
    };
}

// The cab's shortcuts, as the keyboard and gamepad bindings have them.
struct Shortcut {
    const char* action;
    const char* keyboard;
    const char* gamepad;
};
constexpr Shortcut kShortcuts[] = {
    {"POWER", "W / S, \u2191 / \u2193", "D-pad \u2191 / \u2193, RT"},
    {"BRAKE", "Q / A, PgUp / PgDn", "D-pad \u2190 / \u2192, LT"},
    {"EMERGENCY", "Space (hold)", "LB (hold)"},
    {"FULL BRAKE", "B", ""},
    {"DIRECTION", "R", "B"},
    {"DOORS", "D", "A"},
    {"VIEW", "C", "Y"},
    {"LIGHTS", "L", "X"},
    {"HORN", "H (hold)", "RB (hold)"},
    {"PAUSE", "P, Esc", "Start"},
    {"START / NEXT", "Enter", "A"},
};

// One row a shortcut, in three columns: a table, so the columns line up in any font.
void ShortcutTable(Transform* card) {
    // The columns cover 12 to 180, 182 to 382 and 384 to 552 of the 560-unit card, so a column can
    // hardly widen without running into its neighbour or the edge.
    constexpr float kColumns[] = {12.0f, 182.0f, 384.0f};
    constexpr float kWidths[] = {168.0f, 200.0f, 168.0f};
    constexpr float kRow = 24.0f;
    const auto cell = [&](const std::string& name, int column, float y, const char* text,
                          const platform::Color& color, bool bold) {
        UiKit::Label(name, card, {{0.0f, 1.0f}, {kColumns[column], y}, {kWidths[column], kRow}, {0.0f, 0.5f}},
                     text, 21, platform::TextAnchor::MiddleLeft, color, bold);
    };
    float y = -22.0f;
    cell("ActionCaption", 0, y, "SHORTCUT", UiKit::kDimText, true);
    cell("KeyboardCaption", 1, y, "KEYBOARD", UiKit::kDimText, true);
    cell("GamepadCaption", 2, y, "GAMEPAD", UiKit::kDimText, true);
    for (const Shortcut& shortcut : kShortcuts) {
        // Rows go down 25 units at a time from the caption at -22. The eleventh and last is
        // centred on -297 and ends at -309, which leaves 11 units of the 320-high card: a twelfth
        // row needs a taller card or a smaller step.
        y -= kRow + 1.0f;
        const std::string row = shortcut.action;
        cell(row + " action", 0, y, shortcut.action, UiKit::kAccent, true);
        cell(row + " keyboard", 1, y, shortcut.keyboard, UiKit::kText, false);
        cell(row + " gamepad", 2, y, shortcut.gamepad, UiKit::kText, false);
    }
}

}  // namespace

void MenuPages::CoinBar(Transform* canvas, MenuController& menu) {
    // The bar hangs on the canvas and not on a page, so it stays in view while the pages change
    // beneath it.
    GameObject* bar =
        UiKit::Node("CoinBar", canvas, {UiKit::kTopRight, {-30.0f, -30.0f}, {230.0f, 64.0f}, {1.0f, 1.0f}});
    UiKit::Picture(*bar, "pill", UiKit::kCard);
    UiKit::Picture(
        *UiKit::Node("Coin", bar->transform(), {UiKit::kLeftMiddle, {38.0f, 0.0f}, {40.0f, 40.0f}}), "coin",
        UiKit::kAccent);
    menu.goldObjects.push_back(UiKit::Label(
        "Coins", bar->transform(), {UiKit::kLeftMiddle, {70.0f, 0.0f}, {140.0f, 50.0f}, {0.0f, 0.5f}}, "0",
        34, platform::TextAnchor::MiddleLeft, UiKit::kAccent, true));
}

void MenuPages::Start(Transform* canvas, MenuController& menu, bool shown) {
    GameObject* page = MenuKit::Page("Start", canvas, shown);
    Transform* t = page->transform();
    menu.StartPanel = page;
    UiKit::Label("Title", t, {{0.0f, 1.0f}, {60.0f, -90.0f}, {720.0f, 80.0f}, {0.0f, 0.5f}}, "METRO DRIVER",
                 76, platform::TextAnchor::MiddleLeft, UiKit::kText, true);
    UiKit::Label("Tagline", t, {{0.0f, 1.0f}, {64.0f, -150.0f}, {720.0f, 40.0f}, {0.0f, 0.5f}},
                 "Drive the line. Stop on the mark.", 28, platform::TextAnchor::MiddleLeft, UiKit::kAccent);

    // Both columns fit the 640 units of a short window above the footer, every button a thumb high.
    const Vector2 column{360.0f, 76.0f};
    // In a window 640 units high the column just fits. PLAY reaches up to 143 above the middle, 7
    // below the tagline's edge at 150; SETTINGS reaches down to -206, 24 above the footer's top at
    // -230.
    MenuKit::Button("Play", t, {UiKit::kLeftMiddle, {60.0f, 95.0f}, {360.0f, 96.0f}, {0.0f, 0.5f}}, "PLAY",
                    MenuKit::kPlay, 42)
        ->focusFirst = true;
    MenuKit::Button("FreeRide", t, {UiKit::kLeftMiddle, {60.0f, 0.0f}, column, {0.0f, 0.5f}}, "FREE RIDE");
    MenuKit::Button("Shop", t, {UiKit::kLeftMiddle, {60.0f, -84.0f}, column, {0.0f, 0.5f}},
                    "TRAINS & UPGRADES");
    // This button gets its handler in MenuPages::Settings, which finds it by a path of object
    // names, so renaming the button or its page means changing MenuSceneNames too.
    MenuKit::Button("Settings", t, {UiKit::kLeftMiddle, {60.0f, -168.0f}, column, {0.0f, 0.5f}}, "SETTINGS",
                    MenuKit::kQuiet);
    MenuKit::Button("Wheel", t, {UiKit::kRightMiddle, {-40.0f, 84.0f}, {250.0f, 76.0f}, {1.0f, 0.5f}},
                    "REWARD WHEEL", MenuKit::kWon, 24);
    platform::Button* more =
        MenuKit::Button("MoreGames", t, {UiKit::kRightMiddle, {-40.0f, 0.0f}, {250.0f, 76.0f}, {1.0f, 0.5f}},
                        "MORE GAMES", MenuKit::kQuiet, 22);
    MenuKit::OnClick(*more, menu, [](MenuController& m) { m.FreeGames(); });
    // An undrawn strip that keeps the bottom 90 units free, the same height as the banner
    // MenuLinks centres in its footer.
    UiKit::Node("Footer", t, {{0.5f, 0.0f}, {0.0f, 0.0f}, {1280.0f, 90.0f}, {0.5f, 0.0f}});
}

void MenuPages::Lines(Transform* canvas, MenuController& menu) {
    GameObject* page = MenuKit::Page("Line", canvas, false);
    Transform* t = page->transform();
    menu.Line = page;
    MenuKit::Title(t, "CHOOSE A LINE");
    Transform* pages = UiKit::Fill("Pages", t)->transform();
    // Stored lines may be empty, as damage is not checked here. The loop then makes no group, and
    // both arrows stay locked.
    const std::shared_ptr<SubwayData> stored = LineAssets::Stored();
    const int lines = static_cast<int>(stored->Lines.size());
    // `first` is a line number counted from 1, while the stored lines are indexed from 0. Five
    // lines give pages starting at 1, 3 and 5, the last with min(2, 5 - 5 + 1) = 1 card.
    for (int first = 1; first <= lines; first += kLinesPerPage) {
        GameObject* group = UiKit::Fill("Page" + std::to_string(menu.line_groups.size()), pages);
        const int on_page = std::min(kLinesPerPage, lines - first + 1);
        for (int i = 0; i < on_page; ++i) {
            // A card alone on its page sits in the middle. The position also decides the focus in
            // LineCard: cards at -215 or 0 take it, the one at 215 does not.
            const float x = on_page == 1 ? 0.0f : (i == 0 ? -kLineCardX : kLineCardX);
            LineCard(group->transform(), x, first + i, &stored->Lines[static_cast<size_t>(first + i - 1)],
                     menu);
        }
        // The list is still empty for the first group alone, so that one is shown and later ones
        // are hidden. The group must be added after this test, and the list has to be empty when
        // the page is built.
        group->SetActive(menu.line_groups.empty());
        menu.line_groups.push_back(group);
    }
    PageArrows(t, menu);
    platform::Button* back = MenuKit::Back(t);
    MenuKit::OnClick(*back, menu, [](MenuController& m) {
        m.Line->SetActive(false);
        m.StartPanel->SetActive(true);
    });
}

void MenuPages::Missions(Transform* canvas, MenuController& menu) {
    GameObject* page = MenuKit::Page("Level", canvas, false);
    Transform* t = page->transform();
    menu.Level = page;
    page->AddComponent<LineTitleText>()->text = MenuKit::Title(t, LineTitle(1));
    GameObject* grid = UiKit::Node("Missions", t, UiKit::Centred(0.0f, 10.0f, {1050.0f, 420.0f}));
    // The grid gets its full 15 buttons whatever the lines hold; MissionRewards fits them to the
    // chosen line later.
    for (int mission = 1; mission <= kMissionsPerLine; ++mission)
        MissionButton(grid->transform(), mission, menu);
    grid->AddComponent<MissionRewards>();
    // Beside BACK, not under the tiles: a short window has no room below them.
    UiKit::Label("Hint", t, {{0.5f, 0.0f}, {110.0f, 74.0f}, {640.0f, 34.0f}},
                 "Every mission is open. The newest one is marked NEW.", 22,
                 platform::TextAnchor::MiddleCenter, UiKit::kDimText);
    platform::Button* back = MenuKit::Back(t);
    MenuKit::OnClick(*back, menu, [](MenuController& m) {
        m.Level->SetActive(false);
        m.Line->SetActive(true);
    });
}

void MenuPages::Settings(Transform* canvas, MenuController& menu) {
    GameObject* page = MenuKit::Page("Settings", canvas, false);
    Transform* t = page->transform();
    MenuKit::Title(t, "SETTINGS");
    // Two columns side by side in 1100 units, above BACK in 640.
    GameObject* card =
        MenuKit::Card("Options", t, {UiKit::kLeftMiddle, {40.0f, 0.0f}, {440.0f, 400.0f}, {0.0f, 0.5f}});
    ControlChoice(card->transform(), menu);
    VolumeChoice(card->transform());
    EraseProgress(t, card->transform(), menu);
    LessonReplay(t);

    // The two cards take 40 to 480 and 500 to 1060 of 1100 units. This one ends 115 below the
    // middle and the links' box starts at 123, so making it taller eats into a gap of 8.
    GameObject* keys =
        MenuKit::Card("Shortcuts", t, {UiKit::kRightMiddle, {-40.0f, 45.0f}, {560.0f, 320.0f}, {1.0f, 0.5f}});
    ShortcutTable(keys->transform());
    // Room below the shortcuts for links and sharing.
    UiKit::Node("Extras", t, {UiKit::kRightMiddle, {-40.0f, -161.0f}, {560.0f, 76.0f}, {1.0f, 0.5f}});
    platform::Button* back = MenuKit::Back(t);
    // StartPanel is read now, during the build, not at the press as on the line and mission pages,
    // so the start page must already exist.
    back->onClick += [page = Ref<GameObject>(page), start = Ref<GameObject>(menu.StartPanel)] {
        page->SetActive(false);
        start->SetActive(true);
    };
    // The confirmation covers everything else on the page, BACK included, and is gone once the page
    // is left.
    Transform* confirm = t->Find("Confirm");
    // Later siblings lie over earlier ones, so this has to come after BACK and the rest have been
    // made. A widget added to the page further down would show on top of the confirmation.
    confirm->SetSiblingIndex(t->childCount() - 1);
    page->AddComponent<ClosedOnLeave>()->popup = confirm->gameObject();
    platform::Button* open = Find(canvas, MenuSceneNames::kSettings)->GetComponent<platform::Button>();
    MenuKit::Opens(*open, *menu.StartPanel, *page);
}

void MenuPages::Loading(Transform* canvas, MenuController& menu) {
    // Covers what was put on the canvas before it, so it belongs after the pages in the build
    // order.
    GameObject* screen = UiKit::Fill("Loading", canvas);
    UiKit::Picture(*screen, "rect", platform::Color(0.02f, 0.03f, 0.05f, 1.0f), true);
    Transform* t = screen->transform();
    UiKit::Label("Text", t, UiKit::Centred(0.0f, 40.0f, {600.0f, 80.0f}), "LOADING...", 52,
                 platform::TextAnchor::MiddleCenter, UiKit::kText, true);
    // The leading :: is needed: inside this class the plain name means the function being defined,
    // not the component.
    auto* loading = screen->AddComponent<::Loading>();
    loading->Back = screen;
    // Built without a handle, so the bar shows progress but cannot be dragged.
    loading->Progress = Bar("Bar", t, UiKit::Centred(0.0f, -40.0f, {560.0f, 18.0f}), UiKit::kAccent, false);
    // Hidden once its parts are wired, so whoever activates it through the controller finds the
    // bar and the component ready.
    screen->SetActive(false);
    menu.Loading = screen;
}
