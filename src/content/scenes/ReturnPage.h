#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
}  // namespace platform

// Remembers, for a page that several pages open, which one to go back to; forgotten once the page is
// left, so the next visit starts from its default way back.
class ReturnPage : public platform::Component {
public:
    platform::Ref<platform::GameObject> back_to;

    void OnDisable() override { back_to = nullptr; }
};
