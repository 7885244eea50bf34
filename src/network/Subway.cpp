/*
 * Start empties the list before filling it, so running again duplicates nothing.
 */
#include "network/Subway.h"

#include "network/SubwayNode.h"
#include "platform/core/GameObject.h"

void Subway::Start() {
    nodes.clear();
    for (SubwayNode* node : GetComponentsInChildren<SubwayNode>()) nodes.emplace_back(node);
}
