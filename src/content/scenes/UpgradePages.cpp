/*
 * Builds the menu's two train pages: the train screen, where a train is picked, upgraded, bought
 * or driven, and the shop with one card per train. The builders lay out the widgets and hand them
 * to UpgradeMaster or to a card's ShopBlock through their public fields; click handlers then call
 * UpgradeMaster or switch pages through MenuController. ReturnPage on the train screen carries the
 * page to go back to. The menu's goldObjects must hold at least one entry before Build runs, as
 * both pages take the first.
 */
#include "content/scenes/UpgradePages.h"
#include "content/scenes/UiKit.h"

#include <string>

#include "content/scenes/BackdropDrift.h"
#include "content/scenes/MenuKit.h"
#include "content/scenes/ReturnPage.h"
#include "content/scenes/SelectedTrainName.h"
#include "content/scenes/ShowroomView.h"
#include "content/scenes/TrainPictures.h"
#include "menu/MenuController.h"
#include "menu/ShopBlock.h"
#include "menu/UpgradeMaster.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"

using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector2;
using Box = UiKit::Box;

namespace {

// ShopCard centres the row by subtracting 1 from the train's index, which suits exactly three
// cards; another count needs that offset and the pitch changed too.
constexpr int kTrains = 3;
// The shop's cards not chosen stand a little smaller.
constexpr float kCardScale = 0.92f;
// The train thumbnails' 3:1 shape: on a shop card between the name and the figures, and beside the
// train's name on the train screen.
constexpr Vector2 kCardPicture{216.0f, 72.0f};
constexpr Vector2 kBadge{120.0f, 40.0f};
// Beside the train and its arrows in 1100 units; between the coins and START in 640.
constexpr Vector2 kTracksCard{540.0f, 400.0f};
// Three cards in 1100 units, above BACK in 640; at their smaller scale the buttons stay thumb-sized.
constexpr Vector2 kShopCard{340.0f, 400.0f};
// At 0.92 scale a card is 312.8 wide, so this pitch leaves about 37 units between neighbours, and
// the row of three spans 1012.8 of the list's 1040.
constexpr float kShopPitch = 350.0f;

// The menu's own defaults: left-aligned and bold, where UiKit::Label centres and is not bold.
platform::Text* Text(const std::string& name, Transform* parent, const Box& box, const std::string& text,
                     int size, platform::TextAnchor anchor = platform::TextAnchor::MiddleLeft,
                     const platform::Color& color = UiKit::kText, bool bold = true) {
    return UiKit::Label(name, parent, box, text, size, anchor, color, bold);
}

// A coin and a figure beside it; returns the figure.
platform::Text* CoinFigure(const std::string& name, Transform* parent, const Box& box, int size) {
    // The layout scales with `size`: at 30 the coin is 27 wide and centred 15 from the left, and
    // the figure starts at 36 and takes the rest of the box.
    GameObject* holder = UiKit::Node(name, parent, box);
    UiKit::Picture(*UiKit::Node("Coin", holder->transform(),
                                {UiKit::kLeftMiddle, {size * 0.5f, 0.0f}, {size * 0.9f, size * 0.9f}}),
                   "coin", UiKit::kAccent);
    return Text(
        "Value", holder->transform(),
        {UiKit::kLeftMiddle, {size * 1.2f, 0.0f}, {box.size.x - size * 1.2f, box.size.y}, {0.0f, 0.5f}}, "",
        size, platform::TextAnchor::MiddleLeft, UiKit::kAccent);
}

// One upgrade track's row: its name (pressing the row chooses the track), its bar out of ten, the
// level, the "+1", its price and its own buy button.
struct Row {
    platform::Image* bar;
    platform::Text* level;
    platform::Text* plus_one;
    platform::Text* price;
    platform::Button* buy;
    // Parent of both coin and figure, so the whole price can be switched at once.
    GameObject* price_holder;
};

// The row is itself a button, with the buy button as its child on the right. Across its 510 units
// lie the caption (16 to 154), the bar (160 to 270), the level (276 to 338), the gain above the
// price (340 to 422) and the buy button (435 to 509), so widening one part means moving its
// neighbours.
Row TrackRow(Transform* card, const char* name, const char* caption, float y, UpgradeMaster& master,
             int track) {
    platform::Button* choose = MenuKit::Button(
        name, card, UiKit::Centred(0.0f, y, {kTracksCard.x - 30.0f, 76.0f}), "", MenuKit::kQuiet);
    Transform* t = choose->transform();
    Text("Caption", t, {UiKit::kLeftMiddle, {16.0f, 0.0f}, {138.0f, 40.0f}, {0.0f, 0.5f}}, caption, 24);
    GameObject* track_back =
        UiKit::Node("Track", t, {UiKit::kLeftMiddle, {160.0f, 0.0f}, {110.0f, 16.0f}, {0.0f, 0.5f}});
    UiKit::Picture(*track_back, "pill", UiKit::kTrack);
    GameObject* fill = UiKit::Fill("Bar", track_back->transform());
    platform::Image* bar = UiKit::Picture(*fill, "pill", master.orangeColor);
    // The bar's object stays stretched over its track; the filled type lets the level show as a
    // share of the picture, without resizing it.
    bar->type = platform::Image::Type::Filled;
    Row row{bar, nullptr, nullptr, nullptr, nullptr, nullptr};
    row.level =
        Text("Level", t, {UiKit::kLeftMiddle, {276.0f, 0.0f}, {62.0f, 40.0f}, {0.0f, 0.5f}}, "1/10", 22);
    // At 13 above and 13 below the middle, the two 26-high lines of gain and price meet without
    // overlapping.
    row.plus_one = Text("PlusOne", t, {UiKit::kLeftMiddle, {340.0f, 13.0f}, {40.0f, 26.0f}, {0.0f, 0.5f}},
                        "+1", 21, platform::TextAnchor::MiddleLeft, MenuKit::kWon);
    row.price =
        CoinFigure("Price", t, {UiKit::kLeftMiddle, {340.0f, -13.0f}, {82.0f, 26.0f}, {0.0f, 0.5f}}, 21);
    // Relies on CoinFigure placing the figure directly under its holder; another level in between
    // would make this the wrong object.
    row.price_holder = row.price->transform()->parent()->gameObject();
    row.buy = MenuKit::Button("Buy", t, {UiKit::kRightMiddle, {-1.0f, 0.0f}, {74.0f, 74.0f}, {1.0f, 0.5f}},
                              "BUY", MenuKit::kPlay, 21);
    // `track` is captured by value because the handler runs long after this function has returned.
    MenuKit::OnClick(*choose, master, [track](UpgradeMaster& m) { m.ChooseCurrentUpgrade(track); });
    MenuKit::OnClick(*row.buy, master, [track](UpgradeMaster& m) {
        // BuyClick takes no track and works on the chosen one, so the row's track has to be chosen
        // first; otherwise BUY on one row could pay for another.
        m.ChooseCurrentUpgrade(track);
        m.BuyClick();
    });
    return row;
}

void Tracks(Transform* page, UpgradeMaster& master) {
    GameObject* card =
        MenuKit::Card("Tracks", page, {UiKit::kRightMiddle, {-40.0f, 10.0f}, kTracksCard, {1.0f, 0.5f}});
    Transform* t = card->transform();
    // Rows stand 80 apart and are 76 high, leaving 4 between them. The last argument is the number
    // the row passes to ChooseCurrentUpgrade.
    const Row speed = TrackRow(t, "Speed", "SPEED", 150.0f, master, 1);
    const Row brakes = TrackRow(t, "Brakes", "BRAKES", 70.0f, master, 2);
    const Row capacity = TrackRow(t, "Capacity", "CAPACITY", -10.0f, master, 3);
    // A Row only carries the widgets over to the master's separate fields. Keep speed, brakes and
    // capacity matched here: a mix-up would show one track's figures in a row whose buttons act on
    // another.
    master.speedImage = speed.bar;
    master.brakesImage = brakes.bar;
    master.capacityImage = capacity.bar;
    master.speedText = speed.level;
    master.brakesText = brakes.level;
    master.capacityText = capacity.level;
    master.SpeedUpgradeTextInfo = speed.plus_one;
    master.BrakeUpgradeTextInfo = brakes.plus_one;
    master.CapacityUpgradeTextInfo = capacity.plus_one;
    master.SpeedUpgradeTextPrice = speed.price;
    master.BrakeUpgradeTextPrice = brakes.price;
    master.CapacityUpgradeTextPrice = capacity.price;
    master.SpeedBuyButton = speed.buy;
    master.BrakeBuyButton = brakes.buy;
    master.CapacityBuyButton = capacity.buy;
    master.SpeedDisplayPrice = speed.price_holder;
    master.BrakeDisplayPrice = brakes.price_holder;
    master.CapacityDisplayPrice = capacity.price_holder;

    // The chosen track's details and its buy button.
    master.currentLabel =
        Text("CurrentLabel", t, {UiKit::kLeftMiddle, {30.0f, -80.0f}, {180.0f, 40.0f}, {0.0f, 0.5f}}, "", 30,
             platform::TextAnchor::MiddleLeft, UiKit::kDimText);
    // Ends at 340, just where the gain beside it begins, so a wider value needs IncrValue moved as
    // well.
    master.currentValue = Text("CurrentValue", t,
                               {UiKit::kLeftMiddle, {210.0f, -80.0f}, {130.0f, 40.0f}, {0.0f, 0.5f}}, "", 40);
    master.incrValue =
        Text("IncrValue", t, {UiKit::kLeftMiddle, {340.0f, -80.0f}, {80.0f, 40.0f}, {0.0f, 0.5f}}, "", 30,
             platform::TextAnchor::MiddleLeft, MenuKit::kWon);
    // Bought through the master's current choice, unlike the rows' own buttons, which choose their
    // track first.
    platform::Button* buy =
        MenuKit::Button("BuyButton", t, UiKit::Centred(0.0f, -150.0f, {400.0f, 84.0f}), "", MenuKit::kPlay);
    Text("Caption", buy->transform(), {UiKit::kLeftMiddle, {30.0f, 12.0f}, {200.0f, 44.0f}, {0.0f, 0.5f}},
         "UPGRADE", 28);
    master.ownerNote =
        Text("Owner", buy->transform(), {UiKit::kLeftMiddle, {30.0f, -22.0f}, {350.0f, 26.0f}, {0.0f, 0.5f}},
             "", 21, platform::TextAnchor::MiddleLeft);
    master.upgradePrice = CoinFigure(
        "Price", buy->transform(), {UiKit::kLeftMiddle, {240.0f, 12.0f}, {150.0f, 44.0f}, {0.0f, 0.5f}}, 30);
    // CoinFigure colours the figure like the coin; on the button it takes the caption's colour and
    // only the coin keeps the accent.
    master.upgradePrice->color = UiKit::kText;
    // Both fields point to the same object, so switching either one off hides the button for the
    // other too.
    master.buyButton = buy->gameObject();
    master.upgradeButton = buy->gameObject();
    MenuKit::OnClick(*buy, master, [](UpgradeMaster& m) { m.BuyClick(); });
}

void TrainChoice(Transform* page, UpgradeMaster& master) {
    GameObject* name =
        UiKit::Node("TrainName", page, {UiKit::kTopLeft, {60.0f, -140.0f}, {456.0f, 60.0f}, {0.0f, 0.5f}});
    // The text starts after the badge and a gap of 14, at 134, and its 322 units end exactly at
    // the holder's width of 456.
    name->AddComponent<SelectedTrainName>()->text =
        Text("Text", name->transform(),
             {UiKit::kLeftMiddle, {kBadge.x + 14.0f, 0.0f}, {322.0f, 60.0f}, {0.0f, 0.5f}}, "", 38,
             platform::TextAnchor::MiddleLeft, UiKit::kAccent);
    GameObject* badge =
        UiKit::Node("Model", name->transform(), {UiKit::kLeftMiddle, {0.0f, 0.0f}, kBadge, {0.0f, 0.5f}});
    master.trainModel = UiKit::Picture(*badge, "", platform::Color::white());

    // The right arrow ends at 420 + 76 = 496 from the left, while the upgrade card starts at 1100
    // - 40 - 540 = 520. A wider arrow or card has to fit into those 24 units.
    const Vector2 arrow{76.0f, 120.0f};
    master.prev = MenuKit::Button("Prev", page, {UiKit::kLeftMiddle, {40.0f, -20.0f}, arrow, {0.0f, 0.5f}},
                                  "<", MenuKit::kQuiet, 44);
    // Left of the upgrade card however narrow the window: the card ends 1100 - 40 - its width from the left.
    master.next = MenuKit::Button("Next", page, {UiKit::kLeftMiddle, {420.0f, -20.0f}, arrow, {0.0f, 0.5f}},
                                  ">", MenuKit::kQuiet, 44);
    MenuKit::OnClick(*master.prev, master, [](UpgradeMaster& m) { m.ChooseTrain(-1); });
    MenuKit::OnClick(*master.next, master, [](UpgradeMaster& m) { m.ChooseTrain(+1); });
}

void StartOrBuy(Transform* page, UpgradeMaster& master) {
    // One box for both buttons, so START and BUY TRAIN take the same place. The pivot is the lower
    // right corner, which keeps them 40 from the right edge and 30 from the bottom whatever their
    // size.
    const Box corner{UiKit::kBottomRight, {-40.0f, 30.0f}, {360.0f, 80.0f}, {1.0f, 0.0f}};
    master.goButton = MenuKit::Button("Go", page, corner, "START", MenuKit::kPlay, 40);
    platform::Button* buy = MenuKit::Button("BuyTrain", page, corner, "", MenuKit::kWon);
    // One of the two is shown: where the focus starts.
    master.goButton->focusFirst = buy->focusFirst = true;
    Text("Caption", buy->transform(), {UiKit::kLeftMiddle, {26.0f, 0.0f}, {170.0f, 50.0f}, {0.0f, 0.5f}},
         "BUY TRAIN", 26);
    master.trainPrice = CoinFigure("Price", buy->transform(),
                                   {UiKit::kLeftMiddle, {190.0f, 0.0f}, {160.0f, 50.0f}, {0.0f, 0.5f}}, 30);
    master.trainPrice->color = UiKit::kText;
    master.buyTrainButton = buy->gameObject();
    MenuKit::OnClick(*buy, master, [](UpgradeMaster& m) { m.BuyTrain(); });
}

GameObject* Upgrades(Transform* canvas, MenuController& menu, BackdropDrift& drift, bool shown) {
    GameObject* page = MenuKit::Page("Upgrades", canvas, false);
    Transform* t = page->transform();
    menu.Upgrades = page;
    page->AddComponent<ShowroomView>()->drift = &drift;
    page->AddComponent<ReturnPage>();
    MenuKit::Title(t, "YOUR TRAIN");
    // Added before the UpgradeMaster so that it wakes first and the list of pictures is filled by
    // the time the master reads it.
    auto* pictures = page->AddComponent<TrainPictures>();
    auto* master = page->AddComponent<UpgradeMaster>();
    pictures->master = master;
    master->money = menu.goldObjects.front();
    TrainChoice(t, *master);
    Tracks(t, *master);
    StartOrBuy(t, *master);
    // Set last, after the builders above have filled the master's fields.
    page->SetActive(shown);
    return page;
}

// Builds one shop card and hands its widgets to the ShopBlock on it. The train's index sets the
// place in the row: 0, 1 and 2 stand at -350, 0 and 350.
void ShopCard(Transform* list, int train, MenuController& menu, TrainPictures& pictures) {
    GameObject* card =
        MenuKit::Card("Card" + std::to_string(train), list,
                      UiKit::Centred((static_cast<float>(train) - 1.0f) * kShopPitch, 0.0f, kShopCard));
    // Shrinks everything on the card with it: a 300 by 80 button ends up 276 by 73.6.
    card->transform()->SetLocalScale(platform::Vector3(kCardScale));
    Transform* t = card->transform();
    auto* block = card->AddComponent<ShopBlock>();
    block->nameTrain = Text("Name", t, UiKit::Centred(0.0f, 176.0f, {310.0f, 44.0f}), "", 30,
                            platform::TextAnchor::MiddleCenter, UiKit::kAccent);
    block->trainImage = UiKit::Picture(*UiKit::Node("Picture", t, UiKit::Centred(0.0f, 114.0f, kCardPicture)),
                                       "", platform::Color::white());
    // Queues the picture under its train's number; the thumbnail itself is drawn when the page is
    // enabled.
    pictures.images.emplace_back(block->trainImage, train);
    // Makes the caption, unit and figure of one line but returns only the figure, the part that
    // changes. Measured from the card's centre, the caption ends at -24, the gain fills -22 to 14,
    // the figure 16 to 76 and the unit 80 to 150.
    const auto stat = [&](const char* name, const char* caption, float y, const char* unit) {
        Text(std::string(name) + "Caption", t, {UiKit::kCentre, {-150.0f, y}, {126.0f, 30.0f}, {0.0f, 0.5f}},
             caption, 22, platform::TextAnchor::MiddleLeft, UiKit::kDimText);
        Text(std::string(name) + "Unit", t, {UiKit::kCentre, {150.0f, y}, {70.0f, 30.0f}, {1.0f, 0.5f}}, unit,
             22, platform::TextAnchor::MiddleRight, UiKit::kDimText, false);
        return Text(name, t, {UiKit::kCentre, {76.0f, y}, {60.0f, 30.0f}, {1.0f, 0.5f}}, "", 26,
                    platform::TextAnchor::MiddleRight);
    };
    // Left of the figure, what the player's upgrades add to it.
    const auto gain = [&](const char* name, float y) {
        return Text(std::string(name) + "Upgrade", t,
                    {UiKit::kCentre, {14.0f, y}, {36.0f, 30.0f}, {1.0f, 0.5f}}, "", 22,
                    platform::TextAnchor::MiddleRight, MenuKit::kWon);
    };
    block->engineText = stat("Engine", "SPEED", 58.0f, "km/h");
    block->brakeText = stat("Brakes", "BRAKES", 26.0f, "%");
    block->capacityText = stat("Capacity", "CAPACITY", -6.0f, "seats");
    // The heights repeat those of the figures above, and must move with them to stay on the same
    // line.
    block->engineUpgradeText = gain("Engine", 58.0f);
    block->brakeUpgradeText = gain("Brakes", 26.0f);
    block->capacityUpgradeText = gain("Capacity", -6.0f);
    const Vector2 button{300.0f, 80.0f};
    block->buyButton = MenuKit::Button("Buy", t, UiKit::Centred(0.0f, -68.0f, button), "", MenuKit::kWon);
    Text("Caption", block->buyButton->transform(),
         {UiKit::kLeftMiddle, {24.0f, 0.0f}, {100.0f, 50.0f}, {0.0f, 0.5f}}, "BUY", 26);
    block->priceText = CoinFigure("Price", block->buyButton->transform(),
                                  {UiKit::kLeftMiddle, {120.0f, 0.0f}, {170.0f, 50.0f}, {0.0f, 0.5f}}, 26);
    block->priceText->color = UiKit::kText;
    block->selectButton =
        MenuKit::Button("Select", t, UiKit::Centred(0.0f, -152.0f, button), "CHOOSE", UiKit::kPanelButton);
    // Shares its place with the buy button, so only one of them should be visible at a time; this
    // one starts hidden.
    block->goButton =
        MenuKit::Button("Go", t, UiKit::Centred(0.0f, -68.0f, button), "DRIVE", MenuKit::kPlay, 28);
    block->goButton->gameObject()->SetActive(false);
    block->goldText = menu.goldObjects.front();
}

void Shop(Transform* canvas, MenuController& menu, BackdropDrift& drift) {
    GameObject* page = MenuKit::Page("SelectTrain", canvas, false);
    Transform* t = page->transform();
    menu.SelectTrain = page;
    MenuKit::Title(t, "TRAINS");
    Transform* list = UiKit::Node("Cards", t, UiKit::Centred(0.0f, 0.0f, {1040.0f, 400.0f}))->transform();
    auto* pictures = page->AddComponent<TrainPictures>();
    for (int train = 0; train < kTrains; ++train) ShopCard(list, train, menu, *pictures);
    platform::Button* upgrades =
        MenuKit::Button("Upgrades", t, {UiKit::kBottomRight, {-40.0f, 36.0f}, {300.0f, 76.0f}, {1.0f, 0.0f}},
                        "UPGRADES", UiKit::kPanelButton);
    MenuKit::OnClick(*upgrades, menu, [](MenuController& m) {
        m.SelectTrain->SetActive(false);
        m.Upgrades->SetActive(true);
        // Remembers the shop, so that BACK on the train screen returns here. It is read only when
        // BACK is pressed, so setting it after the page is shown is early enough.
        m.Upgrades->GetComponent<ReturnPage>()->back_to = m.SelectTrain;
    });
    MenuKit::OnClick(*MenuKit::Back(t), menu, [](MenuController& m) {
        m.SelectTrain->SetActive(false);
        m.StartPanel->SetActive(true);
    });
    page->AddComponent<ShowroomView>()->drift = &drift;
}

}  // namespace

// The train screen's back button is added here because its targets reach beyond that page. The
// handlers look pages up in the menu when pressed, so Level and Line need not be set yet while
// Build runs.
void UpgradePages::Build(Transform* canvas, MenuController& menu, BackdropDrift& drift, bool upgrades_shown) {
    GameObject* upgrades = Upgrades(canvas, menu, drift, upgrades_shown);
    Shop(canvas, menu, drift);
    // Back to where the train screen was opened from: the shop, the missions of the line, or the lines
    // for a free ride.
    platform::Button* back = MenuKit::Back(upgrades->transform());
    MenuKit::OnClick(*back, menu, [](MenuController& m) {
        GameObject* to = m.Upgrades->GetComponent<ReturnPage>()->back_to.get();
        // Used when no page was remembered: a CurrentLevel of 3 leads to the missions, 0 to the
        // lines.
        if (!to) to = StaticData::CurrentLevel > 0 ? m.Level.get() : m.Line.get();
        // The target is settled before the page is hidden, so nothing that runs on disabling it
        // can change where the press leads.
        m.Upgrades->SetActive(false);
        to->SetActive(true);
    });
}
