/*
 * Numbers a mission button by its place and opens it whenever it is enabled. OnEnable first turns
 * the open look off, and the call to Open at its end turns it on again. The number has to be set
 * before that call, because Open writes it on the label.
 */
#include "menu/LevelButton.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"

namespace {

constexpr int kOpenImageChild = 1;
constexpr int kOpenTextChild = 2;

}  // namespace

void LevelButton::OnEnable() {
    ShowOpenLook(false);
    // Counted from 1, as level 0 stands for a free ride: the third sibling has index 2 and becomes
    // mission 3.
    id = transform()->GetSiblingIndex() + 1;
    curLine = StaticData::CurrentLine;
    label->text = std::to_string(id);
    // Every mission is open, whatever the line's unlock counter says.
    Open();
}

void LevelButton::Open() {
    block_image->SetEnabled(false);
    button->SetEnabled(true);
    label->SetEnabled(true);
    button->interactable = true;
    label->text = std::to_string(id);
    ShowOpenLook(true);
}

void LevelButton::ShowOpenLook(bool shown) {
    platform::Transform* self = transform();
    if (self->childCount() > kOpenImageChild)
        if (auto* image = self->GetChild(kOpenImageChild)->gameObject()->GetComponent<platform::Image>())
            image->SetEnabled(shown);
    if (self->childCount() > kOpenTextChild)
        if (auto* text = self->GetChild(kOpenTextChild)->gameObject()->GetComponent<platform::Text>())
            text->SetEnabled(shown);
}
