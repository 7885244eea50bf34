#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SubwayNode;

// Marks some of the line's tunnels as tunnel zones once the line is built: a trigger volume tagged
// "LightOutTrigger" along the piece, which locks the camera while the train is inside (MainTrain).
// Every other tunnel piece that is straight in plan gets one, counted along the line from the
// second: a free ride starts on the first. On a line that
// shows the `covers` scenery (the open-air line) each zone is also roofed over, so what holds the
// view there is a real covered way.
//
// The line is built in the controller's Start; this component is made after the controller, so its
// own Start comes after that within the same frame.
class TunnelZones : public platform::Component {
public:
    static constexpr const char* kTag = "LightOutTrigger";

    platform::Ref<platform::Transform> subway;
    platform::Ref<platform::GameObject> covers;

    void Start() override;

private:
    void MarkZone(SubwayNode& node);
};
