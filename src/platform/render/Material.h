#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

// How a surface looks. Materials are shared (std::shared_ptr) between renderers and the sky, so an
// edit shows on everything that uses the material; MeshRenderer::OwnMaterial gives one renderer a
// private copy when only it should change.
class Material {
public:
    Material() = default;
    explicit Material(std::string name, const Color& color = Color::white());

    std::string name;
    Color color = Color::white();
    // Added on top of the lit colour; black means the surface does not glow. Signal lamps and stop
    // signs set it so they read from afar in a dark tunnel.
    Color emission = Color::black();
    // Name of a texture asset; empty draws the plain colour.
    std::string texture;
    bool unlit = false;
    bool transparent = false;
    // Drawn from both sides: shells seen from inside, such as the cabin around the free-look camera.
    bool doubleSided = false;

    // Named colour properties, such as the sky's "_Tint". "_Color" and "_EmissionColor" are the
    // `color` and `emission` fields under their shader names.
    void SetColor(std::string_view property, const Color& value);
    // An unknown property logs a warning naming the material and reads as black.
    Color GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

private:
    template <class Self>
    static auto* Find(Self& self, std::string_view property);

    // A handful per material at most: a flat list is quicker to search than a map.
    std::vector<std::pair<std::string, Color>> colors_;
};

}  // namespace platform
