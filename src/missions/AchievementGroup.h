#pragma once
#include <vector>

#include "missions/AchivView.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

// The achievements list: each time it is shown, the earned entries (StaticData.achivments) take the
// places of layout slot n for n earned, with their levels; with none earned it shows its message.
class AchievementGroup : public platform::Component {
public:
    // Layout slot n holds, as its children, the places of a list of n entries.
    std::vector<platform::Ref<platform::Transform>> parents;
    std::vector<platform::Ref<AchivView>> achievs;
    platform::Ref<platform::GameObject> no_achieves_label;

    void OnEnable() override;
};
