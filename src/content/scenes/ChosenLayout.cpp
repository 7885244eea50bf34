#include "content/scenes/ChosenLayout.h"

#include "content/scenes/ButtonLook.h"
#include "content/scenes/MenuKit.h"
#include "platform/ui/Button.h"
#include "progress/StaticData.h"

void ChosenLayout::OnEnable() {
    Show(StaticData::contols.Get());
}

void ChosenLayout::Show(int layout) {
    // The scene gives every button its look once all of them stand.
    for (const auto& [button, chosen] : {std::pair{arcade, layout == 1}, std::pair{hardcore, layout != 1}})
        if (auto* look = button->GetComponent<ButtonLook>())
            look->normal = chosen ? MenuKit::kPlay : MenuKit::kQuiet;
}
