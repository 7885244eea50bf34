/*
 * Fills the achievements list on each showing: it sets every entry's level from the saved records,
 * then moves the entries into the layout made for their number. Missing references are skipped and
 * do not count towards that number.
 */
#include "missions/AchievementGroup.h"

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "progress/StaticData.h"

void AchievementGroup::OnEnable() {
    std::vector<AchivView*> entries;
    bool any_earned = false;
    for (const auto& view : achievs) {
        if (!view) continue;
        const auto record = StaticData::achivments.find(view->key);
        // An achievement without a record counts as level 0, which AchivView shows as locked.
        const int level = record == StaticData::achivments.end() ? 0 : record->second.level;
        view->SetLevel(level);
        any_earned |= level > 0;
        entries.push_back(view.get());
    }
    // Set before the layout checks, so the message is right even when they return early.
    if (no_achieves_label) no_achieves_label->SetActive(!any_earned);
    const size_t count = entries.size();
    if (count == 0) return;
    // Three entries need parents[3], hence at least four slots, with three or more children in it.
    if (count >= parents.size() || !parents[count] ||
        parents[count]->childCount() < static_cast<int>(count)) {
        platform::Log::Warning("AchievementGroup " + gameObject()->Path() + ": no layout slot for " +
                               std::to_string(count) + " entries; they stay where they are");
        return;
    }
    // Slot n's children are the places of a list of n entries, in order.
    for (size_t i = 0; i < count; ++i) {
        entries[i]->transform()->SetParent(parents[count]->GetChild(static_cast<int>(i)), false);
        if (auto* rect = entries[i]->GetComponent<platform::RectTransform>()) rect->anchoredPosition = {0.0f, 0.0f};
        entries[i]->gameObject()->SetActive(true);
    }
}
