#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/TextMesh.h"

// Shows the Station's name on the station's wall labels. The name comes from the line description
// after the template has been cloned, and the line tools may rename a station while it stands, so
// the labels follow the name instead of being written once.
class StationNameSigns : public platform::Component {
public:
    std::vector<platform::Ref<platform::TextMesh>> labels;

    // Late, so a name given during the frame shows in that frame's picture.
    void LateUpdate() override;

private:
    std::string shown_;
};
