#pragma once
#include <string>

#include "platform/core/Component.h"

// A button target that opens one configured link (the "more games" page).
class OpenUrl : public platform::Component {
public:
    std::string link;

    void OpenLink();
};
