#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SubwayNode;

// Gathers the active segments at and below its object, in hierarchy order, when it first runs.
// Nothing reads what it gathers.
class Subway : public platform::Component {
public:
    bool direct = true;

    void Start() override;

private:
    std::vector<platform::Ref<SubwayNode>> nodes;
};
