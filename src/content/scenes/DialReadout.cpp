#include "content/scenes/DialReadout.h"

#include <cmath>
#include <string>

#include "driving/Mesurer.h"
#include "platform/ui/Text.h"

void DialReadout::LateUpdate() {
    // Reverse gear reads negative on the dial; the figure shows how fast, not which way.
    label->text = std::to_string(std::lround(std::fabs(dial->Value())));
}
