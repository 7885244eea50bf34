#pragma once
#include <memory>

#include "network/tools/AssetStorage.h"
#include "platform/core/Component.h"

// Holds an AssetStorage in the scene so the record stays with it; it does nothing with it.
class Test : public platform::Component {
public:
    std::shared_ptr<AssetStorage> stor;
};
