#pragma once
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class UpgradeMaster;

namespace platform {
class Image;
}

// Gives a page's train pictures their thumbnails the first time the page shows: drawing them costs a
// few milliseconds, which a visit to the menu that never opens the trains need not pay. Put it on the
// page before the components that read the pictures, so it wakes first.
class TrainPictures : public platform::Component {
public:
    // Images that each show one train, by catalogue number.
    std::vector<std::pair<platform::Ref<platform::Image>, int>> images;
    // A train screen whose list of pictures, one per train, is filled.
    platform::Ref<UpgradeMaster> master;

    void OnEnable() override;
};
