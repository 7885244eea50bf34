#include "platform/core/HookList.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace platform {

size_t HookList::LowerBound(uint64_t order) const {
    auto it = std::lower_bound(slots_.begin(), slots_.end(), order,
                               [](const Slot& slot, uint64_t o) { return slot.order < o; });
    return static_cast<size_t>(it - slots_.begin());
}

bool HookList::Contains(const Component* component) const {
    const size_t at = LowerBound(component->creation_order_);
    return at < slots_.size() && slots_[at].component == component;
}

void HookList::Insert(Component* component) {
    const uint64_t order = component->creation_order_;
    const size_t at = LowerBound(order);
    if (at < slots_.size() && slots_[at].order == order) {
        // Back into the slot it left: nothing moves, and a walk reaches it as if it had never gone.
        if (!slots_[at].component) --holes_;
        slots_[at].component = component;
        return;
    }
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at), Slot{order, component});
    // Joining among the entries already visited: the rest moved one place on, and so does the walk.
    if (walk_.active && at < walk_.next) ++walk_.next;
}

void HookList::Remove(Component* component) {
    const size_t at = LowerBound(component->creation_order_);
    if (at == slots_.size() || slots_[at].component != component) return;
    slots_[at].component = nullptr;
    ++holes_;
    DropHoles();
}

void HookList::DropHoles() {
    // Walks hold slot indices; the sweep waits until none is under way.
    if (walks_ > 0 || holes_ * 2 <= slots_.size()) return;
    std::erase_if(slots_, [](const Slot& slot) { return slot.component == nullptr; });
    holes_ = 0;
}

}  // namespace platform
