#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

// One entry of the achievements list.
class AchivView : public platform::Component {
public:
    platform::Ref<platform::Text> level_label;
    std::string key;
    platform::Ref<platform::CanvasGroup> alpha;

    int Level() const { return level; }
    void SetLevel(int value);

    // An entry that has not been given a level has nothing to show, so it takes itself off the list.
    void OnEnable() override;

private:
    int level = 0;
};
