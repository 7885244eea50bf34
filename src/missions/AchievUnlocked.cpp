#include "missions/AchievUnlocked.h"

#include <utility>

#include "driving/MainController.h"
#include "platform/core/GameObject.h"

void AchievUnlocked::Show(std::shared_ptr<const platform::Sprite> sprite, int level,
                          const std::string& description, const std::string& name) {
    MainController::Instance->Pause();
    gameObject()->SetActive(true);
    img->sprite = std::move(sprite);
    level_label->text = "LEVEL " + std::to_string(level);
    description_label->text = description;
    name_label->text = name;
}
