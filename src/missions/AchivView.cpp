/*
 * Holds an entry's level and deactivates the entry if enabled without one.
 */
#include "missions/AchivView.h"

#include "platform/core/GameObject.h"

void AchivView::SetLevel(int value) {
    level = value;
    level_label->text = "LEVEL " + std::to_string(value);
}

void AchivView::OnEnable() {
    if (level == 0) gameObject()->SetActive(false);
}
