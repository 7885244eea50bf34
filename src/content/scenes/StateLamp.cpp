/*
 * Asks is_on once per frame and applies that one answer to all looks and the label; unset parts
 * are skipped.
 */
#include "content/scenes/StateLamp.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

void StateLamp::Update() {
    if (!is_on) return;
    const bool on = is_on();
    for (const Look& look : looks)
        if (platform::Graphic* graphic = look.graphic.get()) graphic->color = on ? look.on : look.off;
    if (platform::Text* text = label.get()) text->text = on ? on_text : off_text;
}
