#pragma once
#include <string>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

// Tells the player, once, when progress stops reaching the disk (the settings file could not be
// opened, or saves are being refused): a line of text across the top of the screen for a few seconds.
// A problem that clears and comes back is told again; a scene load does not repeat it.
class SaveNotice : public platform::Component {
public:
    static constexpr float kShownSeconds = 6.0f;

    static SaveNotice* Build(platform::Transform* canvas);

    platform::GameObject* overlay = nullptr;
    platform::Text* label = nullptr;

    void Update() override;

private:
    // Process-wide: a new scene's notice does not repeat what the last one said.
    inline static std::string told;
    float hide_at = 0.0f;
};
