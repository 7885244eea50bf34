/*
 * Splits the entries into earned and unearned by their recorded level, then moves the earned ones,
 * in list order, into the layout made for that many.
 */
#include "missions/AchievementGroup.h"

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "progress/StaticData.h"

void AchievementGroup::OnEnable() {
    std::vector<AchivView*> earned;
    for (const auto& view : achievs) {
        if (!view) continue;
        // An entry without a record counts as level 0, and find adds no record for it.
        const auto record = StaticData::achivments.find(view->key);
        const int level = record == StaticData::achivments.end() ? 0 : record->second.level;
        if (level > 0) {
            // The level must be set before the entry is activated below, because
            // AchivView::OnEnable hides an entry at level 0.
            view->SetLevel(level);
            earned.push_back(view.get());
        } else {
            view->gameObject()->SetActive(false);
        }
    }
    no_achieves_label->SetActive(earned.empty());
    if (earned.empty()) return;
    const size_t count = earned.size();
    // The count itself is the index: three earned entries use parents[3], which needs at least
    // three children.
    if (count >= parents.size() || !parents[count] ||
        parents[count]->childCount() < static_cast<int>(count)) {
        platform::Log::Warning("AchievementGroup " + gameObject()->Path() + ": no layout slot for " +
                               std::to_string(count) + " entries; they stay where they are");
        return;
    }
    // Slot n's children are the places of a list of n entries, in order.
    for (size_t i = 0; i < count; ++i) {
        earned[i]->transform()->SetParent(parents[count]->GetChild(static_cast<int>(i)), false);
        if (auto* rect = earned[i]->GetComponent<platform::RectTransform>())
            rect->anchoredPosition = {0.0f, 0.0f};
        earned[i]->gameObject()->SetActive(true);
    }
}
