#include "missions/AchievementGroup.h"

void AchievementGroup::OnEnable() {
    no_achieves_label->SetActive(true);
}
