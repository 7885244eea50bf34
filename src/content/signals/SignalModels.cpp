#include "content/signals/SignalModels.h"

#include <memory>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "content/signals/LampGlow.h"
#include "missions/Semaphore.h"
#include "missions/SpeedLimit.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Color.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::Mesh;
using platform::MeshBuilder;
using platform::Vector3;

namespace {

// Signal measures, metres. Local -X is the driver's right once the signal faces the train; the post
// clears the widest car body by a good metre.
constexpr float kPostOffset = -2.2f;
constexpr float kPostRadius = 0.07f;
constexpr float kHeadHeight = 3.4f;
constexpr Vector3 kHeadSize{0.45f, 0.7f, 0.25f};
constexpr float kHoodDepth = 0.22f;
constexpr float kLampRadius = 0.13f;
constexpr float kLampDepth = 0.04f;
// Enough to light the tunnel walls around the signal, not the train a block away.
constexpr float kLampRange = 30.0f;
constexpr float kLampIntensity = 1.5f;

// Limit sign measures, metres.
constexpr float kSignRadius = 0.35f;
constexpr float kSignDepth = 0.04f;
constexpr float kFaceRadius = 0.28f;
constexpr float kFaceDepth = 0.02f;
constexpr float kFigureHeight = 0.22f;
// Lit faintly from within, so the sign stays readable in a dark tunnel.
constexpr float kSignGlow = 0.35f;
constexpr int kRoundSegments = 24;

constexpr Color kBlack{0.08f, 0.08f, 0.08f};
constexpr Color kSteel{0.45f, 0.45f, 0.47f};
constexpr Color kConcrete{0.55f, 0.55f, 0.52f};
constexpr Color kSignRed{0.8f, 0.05f, 0.05f};
constexpr Color kSignWhite{0.95f, 0.95f, 0.95f};

Color Scaled(const Color& c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, 1.0f};
}

// Cylinders run along Z; a quarter turn about X stands one up on `center`.
platform::Matrix4x4 Upright(const Vector3& center) {
    return glm::translate(platform::Matrix4x4(1.0f), center) *
           glm::rotate(platform::Matrix4x4(1.0f), glm::radians(-90.0f), platform::vec3::right);
}

// Base, post, head, back plate and hood in one mesh; the lamp is an object of its own so it can glow.
std::shared_ptr<Mesh> SignalBody() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder body("Signal body");
        body.Box({0.5f, 0.2f, 0.5f}, kConcrete, {0.0f, 0.1f, 0.0f})
            .SetTransform(Upright({0.0f, kHeadHeight / 2, 0.0f}))
            .Cylinder(kPostRadius, kHeadHeight, 8, kSteel)
            .SetTransform(platform::Matrix4x4(1.0f))
            .Box(kHeadSize, kBlack, {0.0f, kHeadHeight, 0.0f})
            // The back plate frames the lamp against a lit wall.
            .Box({0.7f, 0.9f, 0.03f}, kBlack, {0.0f, kHeadHeight, -kHeadSize.z / 2})
            .Box({0.36f, 0.04f, kHoodDepth}, kBlack,
                 {0.0f, kHeadHeight + 0.2f, (kHeadSize.z + kHoodDepth) / 2});
        return body.Build();
    }();
    return mesh;
}

std::shared_ptr<Mesh> Disc(const char* name, float radius, float depth) {
    return MeshBuilder(name).Cylinder(radius, depth, kRoundSegments).Build();
}

std::shared_ptr<Material> Glowing(const char* name, const Color& color, float glow) {
    auto material = std::make_shared<Material>(name, color);
    material->emission = Scaled(color, glow);
    return material;
}

GameObject* Body(const char* name, platform::Transform* parent, const Vector3& position,
                 std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    object->AddComponent<platform::MeshFilter>()->mesh = std::move(mesh);
    object->AddComponent<platform::MeshRenderer>()->material = std::move(material);
    return object;
}

}  // namespace

Semaphore* SignalModels::BuildSemaphore(platform::Transform* parent) {
    static const auto body_paint = std::make_shared<Material>("Signal body");
    static const std::shared_ptr<Mesh> glass = Disc("Lamp glass", kLampRadius, kLampDepth);

    platform::World::ConstructionScope scope(platform::World::Current());
    GameObject* root = GameObject::Create("Semaphore", parent);
    auto* semaphore = root->AddComponent<Semaphore>();
    GameObject* post = Body("Post", root->transform(), {kPostOffset, 0.0f, 0.0f}, SignalBody(), body_paint);

    // Each signal gets its own glass material (LampGlow makes it): lamps of two signals may differ.
    GameObject* lamp =
        Body("Lamp", post->transform(), {0.0f, kHeadHeight, (kHeadSize.z + kLampDepth) / 2}, glass, nullptr);
    auto* light = lamp->AddComponent<platform::Light>();
    light->type = platform::Light::Type::Point;
    light->color = Semaphore::kRed;
    light->range = kLampRange;
    light->intensity = kLampIntensity;
    auto* glow = lamp->AddComponent<LampGlow>();
    glow->light = light;
    glow->glass = lamp->GetComponent<platform::MeshRenderer>();
    semaphore->lights = {light};

    root->SetActive(false);
    return semaphore;
}

SpeedLimit* SignalModels::BuildSpeedLimit(platform::Transform* parent) {
    static const std::shared_ptr<Mesh> ring = Disc("Sign ring", kSignRadius, kSignDepth);
    static const std::shared_ptr<Mesh> face = Disc("Sign face", kFaceRadius, kFaceDepth);
    static const auto red = Glowing("Sign red", kSignRed, kSignGlow);
    static const auto white = Glowing("Sign white", kSignWhite, kSignGlow);

    platform::World::ConstructionScope scope(platform::World::Current());
    GameObject* root = GameObject::Create("SpeedLimit", parent);
    auto* zone = root->AddComponent<SpeedLimit>();
    GameObject* sign = GameObject::Create("Sign", root->transform());
    Body("Ring", sign->transform(), platform::vec3::zero, ring, red);
    // The face stands proud of the ring towards the reader, on the -Z side.
    Body("Face", sign->transform(), {0.0f, 0.0f, -(kSignDepth + kFaceDepth) / 2}, face, white);

    GameObject* figure = GameObject::Create("Limit", sign->transform());
    figure->transform()->SetLocalPosition({0.0f, 0.0f, -(kSignDepth / 2 + kFaceDepth) - 0.005f});
    auto* label = figure->AddComponent<platform::TextMesh>();
    label->color = kBlack;
    label->characterSize = kFigureHeight;

    zone->the_sign = sign;
    zone->label = label;
    sign->SetActive(false);
    root->SetActive(false);
    return zone;
}
