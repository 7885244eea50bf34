/*
 * Steps through the train models and redraws the labels from StaticData after each change. Switch
 * moves the index, relocks the arrows, swaps the active model and publishes the index as the
 * selected train, bought or not. Buy saves only after a purchase went through.
 */
#include "menu/SelectTrainMenu.h"

#include <string>

#include "driving/MainController.h"
#include "menu/Purchases.h"
#include "network/tools/NumberText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"

void SelectTrainMenu::OnEnable() {
    UpdateHUDs();
}

void SelectTrainMenu::UpdateHUDs() {
    const TrainInfo& train = StaticData::trains[static_cast<size_t>(selected_train)];
    speed_val->text = "SPEED: " + NumberText(MainController::base_speed * MainController::kmh_mul *
                                             train.base_val.at(UpgradeType::Engine));
    brakes_val->text = "BRAKES: " + NumberText(train.base_val.at(UpgradeType::Brakes));
    capa_val->text = "CAPACITY: " + NumberText(train.base_val.at(UpgradeType::Capacity));
    // Exactly one of the two buttons is active, depending on ownership.
    go_button->SetActive(train.bought);
    price_button->SetActive(!train.bought);
    price_text->text = std::to_string(train.price);
    coins_text->text = std::to_string(StaticData::gold);
}

void SelectTrainMenu::NextTrain() {
    Switch(+1);
}

void SelectTrainMenu::PrevTrain() {
    Switch(-1);
}

void SelectTrainMenu::Switch(int step) {
    const int last = static_cast<int>(trains.size()) - 1;
    // Kept because the old model still has to be hidden after selected_train has moved.
    const int from = selected_train;
    // The arrows lock at the ends, so a press past them does nothing.
    if (from + step < 0 || from + step > last) return;
    // With three trains, a step from 1 to 2 reaches the last index: next_button locks and
    // prev_button opens, as there is now a train behind.
    selected_train = from + step;
    (step > 0 ? next_button : prev_button)->interactable =
        step > 0 ? selected_train != last : selected_train != 0;
    (step > 0 ? prev_button : next_button)->interactable = true;
    trains[static_cast<size_t>(from)]->SetActive(false);
    trains[static_cast<size_t>(selected_train)]->SetActive(true);
    StaticData::SelectedTrain = selected_train;
    UpdateHUDs();
}

void SelectTrainMenu::Buy() {
    if (!Purchases::BuyTrain(selected_train)) return;
    StaticData::Save();
    UpdateHUDs();
}
