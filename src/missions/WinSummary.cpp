/*
 * Puts a mission's result into the win panel, testing each reference before use, so a panel with
 * some elements unbound still works.
 */
#include "missions/WinSummary.h"

#include "platform/core/GameObject.h"

std::string WinSummary::StopLines(const std::vector<StopGrade::Graded>& graded) {
    if (graded.empty()) return "No stop on the way to grade.";
    std::string lines;
    for (const StopGrade::Graded& stop : graded) {
        if (!lines.empty()) lines += "\n";
        lines += stop.station + "   " + StopGrade::Banner(stop.distance, stop.grade);
    }
    return lines;
}

void WinSummary::Show(int earned, const std::vector<StopGrade::Graded>& graded, bool new_best,
                      const std::string& third_star_needs) {
    // Every bound star is recoloured, so nothing stays from an earlier result: with `earned` 2,
    // slots 0 and 1 turn kEarned and slot 2 kMissed.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->color = static_cast<int>(i) < earned ? kEarned : kMissed;
    if (stops) stops->text = StopLines(graded);
    if (best) best->gameObject()->SetActive(new_best);
    if (third_star) third_star->text = third_star_needs;
}
