#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Component;

// The components one hook is called on, in the order they were created. Joining and leaving are
// a binary search and a shift, so the world keeps a list per hook holding only what is awake.
//
// While a walk is under way the list may change under it (a hook enables, disables or destroys
// other components): the walk's cursor moves with the entries before it, so a component that joins
// behind the cursor is still visited in this walk and one that leaves is never visited after it
// left, exactly as if the walk had checked every component's state as it went.
class HookList {
public:
    void Insert(Component* component);
    void Remove(Component* component);
    bool Contains(const Component* component) const;
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }

    // Calls fn(component) for each entry whose creation number is below `horizon` (entries at or
    // past it are left for a later walk).
    template <class Fn>
    void ForEach(Fn&& fn, uint64_t horizon = UINT64_MAX) {
        const Walk outer = walk_;
        walk_ = {true, 0};
        while (walk_.next < items_.size()) {
            Component* c = items_[walk_.next];
            if (OrderOf(c) >= horizon) break;
            ++walk_.next;
            fn(*c);
        }
        walk_ = outer;
    }

private:
    struct Walk {
        bool active = false;
        size_t next = 0;  // index of the entry to visit next
    };
    static uint64_t OrderOf(const Component* component);
    size_t LowerBound(const Component* component) const;

    std::vector<Component*> items_;
    Walk walk_;
};

}  // namespace platform
