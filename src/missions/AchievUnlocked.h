#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

// The achievement pop-up; it is this component's own object. It holds the run while it is up; the run
// outcome takes it down again.
class AchievUnlocked : public platform::Component {
public:
    platform::Ref<platform::Image> img;
    platform::Ref<platform::Text> level_label;
    platform::Ref<platform::Text> description_label;
    platform::Ref<platform::Text> name_label;

    void Show(std::shared_ptr<const platform::Sprite> sprite, int level, const std::string& description,
              const std::string& name);
};
