/*
 * Runs the menu: it sets up the progress, shows the coins, records the player's choice and starts
 * the game scene. The choice travels through StaticData, so SetLine and LoadLevel, or LoadFreeRide
 * alone, must store it before LoadGame leaves the menu. NextLines and PrevLines page through
 * line_groups, with line_id as the index of the group on show.
 */
#include "menu/MenuController.h"

#include "menu/LevelButton.h"
#include "menu/Loading.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"


namespace {

constexpr const char* kGameScene = "Game";
// The menu's sky and ambient light are a neutral half-grey; the backdrop lights itself.
constexpr platform::Color kNeutralGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void MenuController::Awake() {
    // The wipe comes before Init, so that the progress is set up without the old saved values.
    if (ReservAll) platform::Prefs::DeleteAll();
    StaticData::Init();
    first_time_in_menu = false;
    load_upgrade = false;
    platform::Log::Debug(std::to_string(StaticData::LastLevel));
    platform::RenderSettings& settings = platform::RenderSettings::Current();
    if (settings.skybox) settings.skybox->SetColor("_Tint", kNeutralGrey);
    settings.ambientLight = kNeutralGrey;
    GoldUpgrade();
}

void MenuController::GoldUpgrade() {
    for (const auto& text : goldObjects)
        if (text) text->text = std::to_string(StaticData::gold);
}

void MenuController::SetLine(int line_number) {
    StaticData::CurrentLine = line_number;
    StaticData::SetMissions();
}

void MenuController::LoadLevel(LevelButton& sender) {
    StaticData::CurrentLevel = sender.id;
}

void MenuController::LoadFreeRide(int line) {
    platform::Log::Info("LOAD FREE RIDE");
    // Level 0 marks a free ride; mission buttons number from 1 and so cannot produce it.
    StaticData::CurrentLevel = 0;
    StaticData::CurrentLine = line;
    Line->SetActive(false);
    Upgrades->SetActive(true);
}

void MenuController::LoadGame() {
    // `Loading` is this object's member here, but before `::` in the next call only a type or
    // namespace can match, so that one names the loading screen class.
    Loading->SetActive(true);
    Loading::LoadLevel(kGameScene);
}

void MenuController::NextLines(platform::Button& sender) {
    const int k = line_id;
    line_id = k + 1;
    // Turns the button off on reaching the last group: with three groups, the step from 0 to 1
    // leaves it on and the step from 1 to 2 turns it off.
    if (static_cast<int>(line_groups.size()) == k + 2) sender.interactable = false;
    line_groups[static_cast<size_t>(line_id - 1)]->SetActive(false);
    line_groups[static_cast<size_t>(line_id)]->SetActive(true);
}

void MenuController::PrevLines(platform::Button& sender) {
    const int k = line_id;
    line_id = k - 1;
    // Stepping back from group 1 reaches the first one, so the button goes off. line_id must be at
    // least 1 on entry, or the index below would be negative before its cast.
    if (k == 1) sender.interactable = false;
    line_groups[static_cast<size_t>(line_id + 1)]->SetActive(false);
    line_groups[static_cast<size_t>(line_id)]->SetActive(true);
}

void MenuController::FreeGames() {
    platform::Application::OpenURL(URL);
}

void MenuController::ChooseSetting(int i) {
    StaticData::contols.Set(i);
}

void MenuController::Clear() {
    platform::Prefs::DeleteAll();
    // Left in memory, the progress would come back with the next save: the player asked for a new start.
    StaticData::Reset();
    StaticData::Init();
    // The labels hold copies of the amount, so they are rewritten once the progress has been set
    // up again.
    GoldUpgrade();
}
