/*
 * Puts a line button into its open look each time it is enabled. `img` must be set, while a
 * missing button, lock picture or text is simply passed over.
 */
#include "menu/LineButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kLockChild = 2;

}  // namespace

void LineButton::OnEnable() {
    img->sprite = open;
    if (auto* button = GetComponent<platform::Button>()) button->interactable = true;
    platform::Transform* self = transform();
    if (self->childCount() > kLockChild)
        if (auto* lock = self->GetChild(kLockChild)->gameObject()->GetComponent<platform::Image>())
            lock->SetEnabled(false);
    if (auto* text = GetComponentInChildren<platform::Text>()) text->SetEnabled(true);
}
