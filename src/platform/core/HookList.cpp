#include "platform/core/HookList.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace platform {

uint64_t HookList::OrderOf(const Component* component) {
    return component->creation_order_;
}

size_t HookList::LowerBound(const Component* component) const {
    const uint64_t order = OrderOf(component);
    auto it = std::lower_bound(items_.begin(), items_.end(), order,
                               [](const Component* c, uint64_t o) { return OrderOf(c) < o; });
    return static_cast<size_t>(it - items_.begin());
}

bool HookList::Contains(const Component* component) const {
    const size_t at = LowerBound(component);
    return at < items_.size() && items_[at] == component;
}

void HookList::Insert(Component* component) {
    const size_t at = LowerBound(component);
    if (at < items_.size() && items_[at] == component) return;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), component);
    // Joining among the entries already visited: the rest moved one place on, and so does the walk.
    if (walk_.active && at < walk_.next) ++walk_.next;
}

void HookList::Remove(Component* component) {
    const size_t at = LowerBound(component);
    if (at == items_.size() || items_[at] != component) return;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
    // Leaving from among the entries already visited pulls the rest back one place.
    if (walk_.active && at < walk_.next) --walk_.next;
}

}  // namespace platform
