/*
 * Colours an entry by its level, lit above 0 and grey otherwise, and writes its progress when the
 * key has a rule. The level comes from the caller, but the progress is read from the saved record.
 */
#include "missions/AchivView.h"

#include "progress/Achievements.h"
#include "progress/StaticData.h"

namespace {

constexpr platform::Color kLit{0.98f, 0.76f, 0.2f, 1.0f};
constexpr platform::Color kGrey{0.35f, 0.37f, 0.42f, 1.0f};
constexpr platform::Color kName{0.93f, 0.94f, 0.96f, 1.0f};
constexpr platform::Color kGreyName{0.55f, 0.57f, 0.62f, 1.0f};

}  // namespace

void AchivView::SetLevel(int value) {
    level = value;
    level_label->text = value > 0 ? "LEVEL " + std::to_string(value) : "LOCKED";
    if (picture) picture->color = value > 0 ? kLit : kGrey;
    if (name_label) name_label->color = value > 0 ? kName : kGreyName;
    level_label->color = value > 0 ? kLit : kGreyName;
    // Level 2 lights stars 0 and 1 and greys the rest.
    for (size_t i = 0; i < level_stars.size(); ++i)
        if (level_stars[i]) level_stars[i]->color = static_cast<int>(i) < value ? kLit : kGrey;
    const Achievements::Rule* rule = Achievements::Find(key);
    if (!progress_label || !rule) return;
    const auto record = StaticData::achivments.find(key);
    // Without a record, progress is worked out from a default Achivment.
    progress_label->text = Achievements::Progress(*rule, record == StaticData::achivments.end() ? Achivment{}
                                                                                              : record->second);
}
