/*
 * Drives one Locator over a list of segment templates: for each it places the probe on the start
 * markers, walks the tracks and writes both point lists into that template's record.
 */
#include "network/tools/AutoGenerateWp.h"

#include "network/tools/Locator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

// Local values: the probe has just been made a sibling of the marker.
void PlaceOn(platform::Transform& probe, const platform::Transform& marker) {
    probe.SetLocalPosition(marker.localPosition());
    probe.SetLocalRotation(marker.localRotation());
}

}  // namespace

void AutoGenerateWp::GenerateRailData() {
    platform::Transform& probe = *locator->transform();
    for (size_t k = 0; k < data.size(); ++k) {
        platform::Transform* holder = dir_wp_start.at(k)->parent();
        probe.SetParent(holder, true);
        platform::Log::Info(holder ? holder->gameObject()->Path() : "(scene root)");

        PlaceOn(probe, *dir_wp_start[k]);
        locator->GenerateWayPoints();
        // Copied before the reverse walk, because each walk empties the probe's list first.
        const std::vector<platform::Vector3> Dir = locator->GetDirectionals();
        if (!rev_wp_start.empty()) {
            // The probe is still under the direct marker's parent, so the reverse marker must
            // share that parent.
            PlaceOn(probe, *rev_wp_start.at(k));
            locator->GenerateWayPoints();
        }
        const std::vector<platform::Vector3> Rev = locator->GetRevers();
        data[k]->Write(Dir, Rev);
    }
    probe.SetParent(transform(), true);
}
