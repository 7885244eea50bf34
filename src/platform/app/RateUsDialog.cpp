/*
 * Keeps one rating prompt per world: Show fills its state, and Choose closes it and acts on the
 * answer. Rate and Never both set kRated, which Show checks first, so the prompt stays closed from
 * then on.
 */
#include "platform/app/RateUsDialog.h"

#include "platform/app/Application.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

namespace platform {

namespace {

// The dialog of the current world's run.
struct Shown {
    explicit Shown(World&) {}
    RateUsDialog::State state;
};

RateUsDialog::State& Current() {
    return World::CurrentService<Shown>().state;
}

// Saves at once, so the answer does not wait for some later save.
void NeverAskAgain() {
    RateUsDialog::kRated.Set(1);
    Prefs::Save();
}

}  // namespace

void RateUsDialog::Show() {
    if (kRated.Get() != 0) return;
    // Replaces the whole state, so a repeated Show leaves the same open prompt.
    Current() = {true, "Enjoying Metro Driver?",
                 "If you like driving the metro, please rate the game in the store. It takes a moment and "
                 "helps a lot."};
}

void RateUsDialog::Choose(Choice choice) {
    State& state = Current();
    if (!state.visible) return;
    // Closed before acting, so a second Choose returns above and the link is not opened twice.
    state.visible = false;
    switch (choice) {
        case Choice::Rate:
            // A broken link in the settings still takes the player to the store.
            if (!Application::OpenURL(StoreLink())) Application::OpenURL(DefaultStoreLink());
            // Runs whether or not a link was accepted, so Rate ends the asking either way.
            NeverAskAgain();
            break;
        case Choice::Never:
            NeverAskAgain();
            break;
        case Choice::Later:
            break;
    }
}

const RateUsDialog::State& RateUsDialog::state() {
    return Current();
}

std::string_view RateUsDialog::Label(Choice choice) {
    switch (choice) {
        case Choice::Rate:
            return "Rate";
        case Choice::Later:
            return "Later";
        case Choice::Never:
            return "Never";
    }
    // Reached only by a value outside the enumerators, which gets an empty label.
    return {};
}

std::string RateUsDialog::StoreLink() {
    return kStoreLink.Get(DefaultStoreLink());
}

std::string RateUsDialog::DefaultStoreLink() {
    return "https://play.google.com/store/apps/details?id=" + Application::identifier();
}

}  // namespace platform
