/*
 * Shows achievement pop-ups one at a time, taking its object's active state as the sign that one
 * is up. The first Show pauses the run; later ones queue, and Close works through them in order
 * before it hides the object.
 */
#include "missions/AchievUnlocked.h"

#include <utility>

#include "driving/MainController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void AchievUnlocked::Show(std::shared_ptr<const platform::Sprite> sprite, int level,
                          const std::string& description, const std::string& name) {
    Entry entry{std::move(sprite), level, description, name};
    if (gameObject()->activeSelf()) {
        pending_.push_back(std::move(entry));
        return;
    }
    // Read before Pause is called, so it records the state the pop-up found.
    resume_on_close_ = !MainController::Instance->pause;
    MainController::Instance->Pause();
    gameObject()->SetActive(true);
    // Over whatever panel holds the run already.
    transform()->SetAsLastSibling();
    Display(std::move(entry));
}

void AchievUnlocked::Close() {
    if (!pending_.empty()) {
        Entry next = std::move(pending_.front());
        pending_.pop_front();
        Display(std::move(next));
        return;
    }
    gameObject()->SetActive(false);
    if (resume_on_close_) MainController::Instance->Resume();
}

void AchievUnlocked::OnDisable() {
    // However the object is taken down, waiting entries go with it and cannot surface after a
    // later pop-up.
    pending_.clear();
}

void AchievUnlocked::Display(Entry entry) {
    img->sprite = std::move(entry.sprite);
    level_label->text = "LEVEL " + std::to_string(entry.level);
    description_label->text = entry.description;
    name_label->text = entry.name;
}
