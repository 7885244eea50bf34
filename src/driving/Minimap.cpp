/*
 * Converts scene distances to strip units, and stops moving the marker once it has gone.
 */
#include "driving/Minimap.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

bool Minimap::Empty() const {
    return station->anchoredPosition.y < -offset;
}

void Minimap::AddStation(float dist, const std::string& name) {
    // At the default scale of 500, a distance of 700 puts the marker 1.4 units above the origin.
    station->anchoredPosition.y = dist / multipler;
    label->text = name;
}

void Minimap::OnTrainMove(float motion) {
    if (Empty()) return;
    station->anchoredPosition.y -= motion / multipler;
}
