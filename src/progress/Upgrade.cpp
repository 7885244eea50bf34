/*
 * Reads the effect of an upgrade's level; the empty test keeps clamp's bounds in order.
 */
#include "progress/Upgrade.h"

#include <algorithm>

float Upgrade::Value() const {
    if (values.empty()) return 0.0f;
    return values[std::clamp(level, 0, static_cast<int>(values.size()) - 1)];
}
