#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Image;
}  // namespace platform

// A line button of the menu (its press, SetLine or LoadFreeRide, is the scene's binding). Every line
// shows open whatever the highest unlocked line is; child 2 carries the lock picture.
class LineButton : public platform::Component {
public:
    // Line number.
    int id = 0;
    platform::Ref<platform::Image> img;
    std::shared_ptr<const platform::Sprite> close;
    std::shared_ptr<const platform::Sprite> open;
    bool isFreeRide = false;
    // Scene data that nothing reads.
    bool isOpenLevel = false;

    void OnEnable() override;
    void Open() {}
};
