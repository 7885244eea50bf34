#pragma once
#include <cstddef>
#include <tuple>
#include <vector>

namespace platform {

class World;
class Camera;
class Light;
class MeshRenderer;
class TextMesh;
class RainEffect;
class Canvas;
template <class Self>
class RenderComponent;

// What a frame has to draw, per world: every render component and canvas that is enabled on an
// active object, in the order they were switched on. The window backend walks these lists instead of
// the whole scene; headless, only Camera::main and the pointer's search for canvases read them.
//
// A component that is switched off only empties its slot (it knows where it stands); a list drops
// its empty slots the next time it is read, so switching a line's worth of segments off or tearing
// a world down costs time in proportion to what goes, not to what is listed times what goes.
class RenderRegistry {
public:
    explicit RenderRegistry(World&) {}

    template <class T>
    const std::vector<T*>& All() const {
        List<T>& list = std::get<List<T>>(lists_);
        if (list.holes > 0) list.Compact();
        return list.items;
    }

private:
    template <class Self>
    friend class RenderComponent;

    // `slots[i]` is where items[i] keeps its own index, so the component can be found in one step.
    template <class T>
    struct List {
        std::vector<T*> items;
        std::vector<size_t*> slots;
        size_t holes = 0;

        void Compact() {
            size_t kept = 0;
            for (size_t i = 0; i < items.size(); ++i) {
                if (!items[i]) continue;
                *slots[i] = kept;
                items[kept] = items[i];
                slots[kept++] = slots[i];
            }
            items.resize(kept);
            slots.resize(kept);
            holes = 0;
        }
    };

    template <class T>
    void Add(T* component, size_t& slot) {
        List<T>& list = std::get<List<T>>(lists_);
        slot = list.items.size();
        list.items.push_back(component);
        list.slots.push_back(&slot);
    }
    template <class T>
    void Remove(T* component, size_t slot) {
        List<T>& list = std::get<List<T>>(lists_);
        if (slot >= list.items.size() || list.items[slot] != component) return;
        list.items[slot] = nullptr;
        ++list.holes;
    }

    mutable std::tuple<List<Camera>, List<Light>, List<MeshRenderer>, List<TextMesh>, List<RainEffect>,
                       List<Canvas>>
        lists_;
};

}  // namespace platform
