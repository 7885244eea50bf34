/*
 * Builds the menu's shared widgets on top of UiKit: the building helpers create an object under
 * the given parent and return it, so the caller can add children or handlers. Pages change by
 * switching whole objects on and off, which Opens ties to a button.
 */
#include "content/scenes/MenuKit.h"

#include "content/scenes/PanelFade.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using platform::GameObject;
using platform::Transform;

GameObject* MenuKit::Page(const std::string& name, Transform* parent, bool shown) {
    GameObject* page = UiKit::Fill(name, parent);
    auto* fade = page->AddComponent<PanelFade>();
    fade->group = page->AddComponent<platform::CanvasGroup>();
    // The fade has its group by now, so a page hidden here is complete when something shows it
    // later.
    page->SetActive(shown);
    return page;
}

GameObject* MenuKit::Card(const std::string& name, Transform* parent, const Box& box) {
    GameObject* card = UiKit::Node(name, parent, box);
    UiKit::Picture(*card, "rounded:22", UiKit::kCard, true);
    return card;
}

platform::Text* MenuKit::Title(Transform* page, const std::string& text) {
    return UiKit::Label("Title", page, {UiKit::kTopLeft, {60.0f, -70.0f}, {720.0f, 70.0f}, {0.0f, 0.5f}},
                        text, kTitleSize, platform::TextAnchor::MiddleLeft, UiKit::kText, true);
}

platform::Button* MenuKit::Button(const std::string& name, Transform* parent, const Box& box,
                                  const std::string& caption, const platform::Color& color, int font_size) {
    return UiKit::PushButton(name, parent, box, caption, color, font_size);
}

platform::Button* MenuKit::Back(Transform* page) {
    platform::Button* back = Button(
        "Back", page, {UiKit::kBottomLeft, {60.0f, 36.0f}, {200.0f, 76.0f}, {0.0f, 0.0f}}, "BACK", kQuiet);
    back->cancels = true;
    return back;
}

void MenuKit::Opens(platform::Button& button, GameObject& from, GameObject& to) {
    // The handler keeps Refs by value, since it runs long after this call's parameters are gone.
    button.onClick += [from = platform::Ref<GameObject>(&from), to = platform::Ref<GameObject>(&to)] {
        from->SetActive(false);
        to->SetActive(true);
    };
}
