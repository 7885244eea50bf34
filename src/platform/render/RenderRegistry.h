#pragma once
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
class RenderRegistry {
public:
    explicit RenderRegistry(World&) {}

    template <class T>
    const std::vector<T*>& All() const {
        return std::get<std::vector<T*>>(lists_);
    }

private:
    template <class Self>
    friend class RenderComponent;

    template <class T>
    void Add(T* component) {
        std::get<std::vector<T*>>(lists_).push_back(component);
    }
    template <class T>
    void Remove(T* component) {
        std::erase(std::get<std::vector<T*>>(lists_), component);
    }

    std::tuple<std::vector<Camera*>, std::vector<Light*>, std::vector<MeshRenderer*>, std::vector<TextMesh*>,
               std::vector<RainEffect*>, std::vector<Canvas*>>
        lists_;
};

}  // namespace platform
