#pragma once
#include <memory>
#include <vector>

#include "network/RailData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Locator;

// Runs the probe over many segment templates and fills their way-point records. The three arrays are
// parallel: entry k of each belongs to template k.
class AutoGenerateWp : public platform::Component {
public:
    // Where and heading which way the direct track of template k begins.
    std::vector<platform::Ref<platform::Transform>> dir_wp_start;
    // The same for the reverse track; may be empty, and then both tracks get the direct walk.
    std::vector<platform::Ref<platform::Transform>> rev_wp_start;
    std::vector<std::shared_ptr<RailData>> data;
    platform::Ref<Locator> locator;

    // Walks both tracks of every template and writes them into its record. The probe ends up under
    // this object. Arrays shorter than `data` throw std::out_of_range at the first missing entry.
    void GenerateRailData();
};
