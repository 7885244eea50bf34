#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

// The cab's horn: it sounds for as long as it is held, by a finger on its button, a key or a pad
// button. It changes nothing in the run; it is there for the driver.
class Horn : public platform::Component,
             public platform::IPointerDownHandler,
             public platform::IPointerUpHandler {
public:
    platform::Ref<platform::AudioSource> sound;

    void Press();
    void Release();
    bool sounding() const { return holds_ > 0; }

    void OnPointerDown(const platform::PointerEventData&) override { Press(); }
    void OnPointerUp(const platform::PointerEventData&) override { Release(); }
    // A horn left sounding when its button goes away (a panel over the cab) falls silent.
    void OnDisable() override;

private:
    // A finger and a key may hold it at the same time; it sounds until both let go.
    int holds_ = 0;
};
