/*
 * Compares the name with the last one shown and writes the label texts only when it has changed.
 */
#include "content/segments/StationNameSigns.h"

#include "network/Station.h"
#include "platform/core/GameObject.h"

void StationNameSigns::LateUpdate() {
    const Station* station = GetComponent<Station>();
    if (!station || station->name == shown_) return;
    shown_ = station->name;
    for (const auto& label : labels)
        if (label) label->text = shown_;
}
