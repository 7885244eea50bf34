#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/render/RenderComponent.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// Text drawn in the scene on its object's XY plane, read from the -Z side: station names on the
// walls, the distance on a signal.
class TextMesh : public RenderComponent<TextMesh> {
public:
    // Which point of the text block sits at the object's origin: the interface's anchors.
    using Anchor = TextAnchor;
    // How the lines of a multi-line text line up with each other.
    enum class Alignment { Left, Center, Right };

    std::string text;
    Color color = Color::white();
    float characterSize = 1.0f;  // height of one line, metres
    float lineSpacing = 1.0f;    // in line heights
    Anchor anchor = Anchor::MiddleCenter;
    Alignment alignment = Alignment::Center;
};

}  // namespace platform
