#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Component;

// The components one hook is called on, in the order they were created. Joining is a binary search
// and a shift; leaving only empties the entry's slot, and the emptied slots are dropped in one sweep
// once they outnumber the live entries and no walk is under way. A line's worth of components
// switched off or destroyed together so costs time in proportion to their number, not its square.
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
    bool empty() const { return size() == 0; }
    size_t size() const { return slots_.size() - holes_; }

    // Calls fn(component) for each entry whose creation number is below `horizon` (entries at or
    // past it are left for a later walk).
    template <class Fn>
    void ForEach(Fn&& fn, uint64_t horizon = UINT64_MAX) {
        const Walk outer = walk_;
        walk_ = {true, 0};
        ++walks_;
        while (walk_.next < slots_.size()) {
            const Slot slot = slots_[walk_.next];
            if (slot.order >= horizon) break;
            ++walk_.next;
            if (slot.component) fn(*slot.component);
        }
        --walks_;
        walk_ = outer;
        DropHoles();
    }

private:
    // An emptied slot keeps its creation number, so the slots stay sorted by it.
    struct Slot {
        uint64_t order;
        Component* component;
    };
    struct Walk {
        bool active = false;
        size_t next = 0;  // index of the slot to visit next
    };
    size_t LowerBound(uint64_t order) const;
    void DropHoles();

    std::vector<Slot> slots_;
    size_t holes_ = 0;
    Walk walk_;
    int walks_ = 0;  // walks under way, nested ones included
};

}  // namespace platform
