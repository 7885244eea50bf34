/*
 * Looks up colours by property name: Find tries the two built-in fields first, then the list, and
 * the setter, the getter and HasProperty all rely on it.
 */
#include "platform/render/Material.h"

#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kEmission = "_EmissionColor";
}  // namespace

Material::Material(std::string name_, const Color& color_) : name(std::move(name_)), color(color_) {}

// Self is Material or const Material, so one body serves both; the auto return needs the same
// pointer type everywhere, hence the cast on the null.
template <class Self>
auto* Material::Find(Self& self, std::string_view property) {
    if (property == kColor) return &self.color;
    if (property == kEmission) return &self.emission;
    for (auto& [key, value] : self.colors_)
        if (key == property) return &value;
    return static_cast<decltype(&self.color)>(nullptr);
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (Color* slot = Find(*this, property)) {
        *slot = value;
        return;
    }
    // Growing the list may move its entries, so a pointer from Find must not be kept across this.
    colors_.emplace_back(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
    if (const Color* slot = Find(*this, property)) return *slot;
    Log::Warning("Material '" + name + "' has no colour property '" + std::string(property) + "'");
    return Color::black();
}

bool Material::HasProperty(std::string_view property) const {
    return Find(*this, property) != nullptr;
}

}  // namespace platform
