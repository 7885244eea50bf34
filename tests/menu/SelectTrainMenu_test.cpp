// The train carousel: its arrows lock at the ends and free the other one, and buying needs the price.
#include "menu/SelectTrainMenu.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "support/ProgressFixture.h"

namespace {

using platform::GameObject;

// Holds a three-train carousel wired by hand. The carousel's object stays inactive through
// construction, and each test activates it once the fields it needs are set.
class SelectTrainMenuTest : public ProgressTest {
protected:
    // The object is switched off before the component is added, so nothing that runs on activation
    // can meet a null label or button. StaticData::Init comes first because the tests rely on its
    // trains and prices.
    SelectTrainMenuTest() {
        StaticData::Init();
        GameObject* object = GameObject::Create("Carousel");
        object->SetActive(false);
        carousel = object->AddComponent<SelectTrainMenu>();
        for (int i = 0; i < 3; ++i) {
            GameObject* model = GameObject::Create("Model" + std::to_string(i));
            // Only model 0 starts shown, matching the train selected at the start.
            model->SetActive(i == 0);
            carousel->trains.push_back(model);
        }
        carousel->speed_val = Text("speed");
        carousel->brakes_val = Text("brakes");
        carousel->capa_val = Text("capa");
        carousel->price_text = Text("price");
        carousel->coins_text = Text("coins");
        carousel->go_button = GameObject::Create("go");
        carousel->price_button = GameObject::Create("price_button");
        carousel->next_button = GameObject::Create("next")->AddComponent<platform::Button>();
        carousel->prev_button = GameObject::Create("prev")->AddComponent<platform::Button>();
        // Train 0 has nothing before it, so the left arrow starts locked and the first NextTrain
        // has to free it.
        carousel->prev_button->interactable = false;
    }
    static platform::Text* Text(const char* name) {
        return GameObject::Create(name)->AddComponent<platform::Text>();
    }
    bool ModelShown(int i) const { return carousel->trains[static_cast<size_t>(i)]->activeSelf(); }

    SelectTrainMenu* carousel = nullptr;
};

TEST_F(SelectTrainMenuTest, ShowsTheBaseValuesOfTheShownTrain) {
    carousel->gameObject()->SetActive(true);
    EXPECT_EQ(carousel->speed_val->text, "SPEED: 90");
    EXPECT_EQ(carousel->brakes_val->text, "BRAKES: 1");
    EXPECT_EQ(carousel->capa_val->text, "CAPACITY: 5");
    EXPECT_TRUE(carousel->go_button->activeSelf());
    EXPECT_FALSE(carousel->price_button->activeSelf());
}

TEST_F(SelectTrainMenuTest, ArrowsLockAtTheEndsAndFreeEachOther) {
    carousel->gameObject()->SetActive(true);
    // Steps 0 to 1, the middle of three trains, where both arrows must be free. The next call
    // reaches 2, the last one, and locks the right arrow.
    carousel->NextTrain();
    EXPECT_TRUE(carousel->prev_button->interactable);
    EXPECT_TRUE(carousel->next_button->interactable);
    carousel->NextTrain();
    EXPECT_EQ(carousel->selected_train, 2);
    EXPECT_EQ(StaticData::SelectedTrain, 2);
    EXPECT_FALSE(carousel->next_button->interactable);
    EXPECT_TRUE(ModelShown(2));
    EXPECT_FALSE(ModelShown(1));
    // Train 2 has not been bought, so its price button is shown.
    EXPECT_EQ(carousel->price_text->text, "8700");
    EXPECT_TRUE(carousel->price_button->activeSelf());

    // Two steps back, 2 to 1 to 0, must free the right arrow again and lock the left one.
    carousel->PrevTrain();
    carousel->PrevTrain();
    EXPECT_EQ(carousel->selected_train, 0);
    EXPECT_FALSE(carousel->prev_button->interactable);
    EXPECT_TRUE(carousel->next_button->interactable);
    EXPECT_TRUE(ModelShown(0));
}

TEST_F(SelectTrainMenuTest, BuyingNeedsThePriceAndSaves) {
    carousel->gameObject()->SetActive(true);
    carousel->NextTrain();
    // One coin short of train 1's price of 5600, so Buy must change nothing. The exact price is
    // enough and leaves 0 coins.
    StaticData::gold = 5599;
    carousel->Buy();
    EXPECT_FALSE(StaticData::trains[1].bought);
    StaticData::gold = 5600;
    carousel->Buy();
    EXPECT_TRUE(StaticData::trains[1].bought);
    EXPECT_EQ(StaticData::gold, 0);
    EXPECT_EQ(carousel->coins_text->text, "0");
    EXPECT_TRUE(carousel->go_button->activeSelf());
    // The saved record holds the three upgrade levels, all still 0, and then the bought flag.
    EXPECT_EQ(platform::Prefs::GetString("Train1"), "0,0,0,True");
}

}  // namespace
