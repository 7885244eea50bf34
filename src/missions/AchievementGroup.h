#pragma once
#include <vector>

#include "missions/AchivView.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

// The achievements list: each time it is shown, every entry takes its place in the layout slot for
// all of them with its level (StaticData.achivments); with none earned it also shows its message.
class AchievementGroup : public platform::Component {
public:
    // Layout slot n holds, as its children, the places of a list of n entries.
    std::vector<platform::Ref<platform::Transform>> parents;
    std::vector<platform::Ref<AchivView>> achievs;
    platform::Ref<platform::GameObject> no_achieves_label;

    void OnEnable() override;
};
