#include "content/scenes/DialReadout.h"

#include <cmath>
#include <string>

#include "driving/Mesurer.h"
#include "platform/ui/Text.h"

void DialReadout::LateUpdate() {
    // Reverse gear reads negative, on the dial and in the figure.
    label->text = std::to_string(std::lround(dial->Value()));
}
