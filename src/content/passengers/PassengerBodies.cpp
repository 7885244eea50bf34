/*
 * Builds the passenger prefabs once from a table of heights, girths and colours. Each figure is
 * measured into a Body of meshes, materials and local positions, and its prefab places those parts
 * as child objects in every clone. The clones share the Body, so it is const once measured. Limbs
 * take their names from PassengerWalk, whose poses look them up by name.
 */
#include "content/passengers/PassengerBodies.h"

#include <memory>
#include <string>

#include "content/passengers/PassengerWalk.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::Mesh;
using platform::Vector3;

namespace {

struct Figure {
    const char* name;
    float height;  // metres, feet to crown
    float build;   // girth; 1 is average
    bool long_hair;
    Color skin;
    Color hair;
    Color top;
    Color trousers;
};

// Shares of the height, feet up: legs, torso, neck and head make the whole figure; arms and hands
// hang within it.
constexpr float kLegShare = 0.50f;
// The four upright shares add up to 1 (0.50 + 0.32 + 0.04 + 0.14); a change to one has to be
// balanced in another, or the figure no longer stands as tall as its height says.
constexpr float kTorsoShare = 0.32f;
constexpr float kNeckShare = 0.04f;
constexpr float kHeadShare = 0.14f;
constexpr float kArmShare = 0.40f;
constexpr float kHandShare = 0.06f;

struct Part {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    // Relative to the parent object: the root for torso, head, arms and legs, the head for hair,
    // the arm for a hand.
    Vector3 position{0.0f};
};

// What every clone of one figure shares. Limbs are listed left then right.
struct Body {
    std::string name;
    Part torso, head, hair, arms[2], hands[2], legs[2];
};

// The mesh origin is the point a part turns about, and `center` shifts the box away from it. Limbs
// pass a centre half their length down, so they hang from the joint.
std::shared_ptr<Mesh> BoxMesh(const std::string& name, const Vector3& size, const Vector3& center) {
    return platform::MeshBuilder(name).Box(size, Color::white(), center).Build();
}

std::shared_ptr<const Body> Measure(const Figure& f) {
    const float h = f.height;
    const float legs = kLegShare * h;
    const float torso = kTorsoShare * h;
    const float neck = kNeckShare * h;
    const float head = kHeadShare * h;
    const float arm = kArmShare * h;
    const float shoulders = 0.24f * h * f.build;
    const float chest = 0.13f * h * f.build;
    const float arm_width = 0.055f * h * f.build;
    // With leg centres a quarter of the shoulders out, this width leaves a gap of a tenth of the
    // shoulders between the legs and keeps them inside the torso's sides.
    const float leg_width = 0.4f * shoulders;
    // Taken from the height alone, so a heavier build does not widen the head.
    const float head_width = 0.1f * h;

    auto skin = std::make_shared<Material>(std::string(f.name) + " skin", f.skin);
    auto hair = std::make_shared<Material>(std::string(f.name) + " hair", f.hair);
    auto top = std::make_shared<Material>(std::string(f.name) + " top", f.top);
    auto trousers = std::make_shared<Material>(std::string(f.name) + " trousers", f.trousers);

    auto body = std::make_shared<Body>();
    body->name = std::string("Passenger ") + f.name;
    body->torso = {
        BoxMesh("torso", {shoulders, torso, chest}, {0.0f, torso / 2, 0.0f}), top, {0.0f, legs, 0.0f}};

    // The neck is part of the head's mesh, whose origin is the base of the neck, so both turn
    // together and share the skin material.
    platform::MeshBuilder head_mesh("head");
    head_mesh.Box({0.45f * head_width, neck, 0.45f * head_width}, Color::white(), {0.0f, neck / 2, 0.0f})
        .Box({head_width, head, 1.1f * head_width}, Color::white(), {0.0f, neck + head / 2, 0.0f});
    body->head = {head_mesh.Build(), skin, {0.0f, legs + torso, 0.0f}};

    // A cap of hair on the crown; long hair falls down the back of the head as well.
    platform::MeshBuilder hair_mesh("hair");
    // The cap spans 0.73 to 1.03 of the head's height and is wider and deeper than the head, so
    // its faces stand clear of the skin instead of coinciding with it.
    hair_mesh.Box({1.08f * head_width, 0.3f * head, 1.2f * head_width}, Color::white(),
                  {0.0f, neck + 0.88f * head, -0.03f * head_width});
    if (f.long_hair)
        hair_mesh.Box({1.08f * head_width, 1.1f * head, 0.3f * head_width}, Color::white(),
                      {0.0f, neck + 0.5f * head, -0.6f * head_width});
    // No offset of its own: the hair is a child of the head, and its boxes already allow for the
    // neck.
    body->hair = {hair_mesh.Build(), hair, platform::vec3::zero};

    const auto sleeve = BoxMesh("arm", {arm_width, arm, arm_width}, {0.0f, -arm / 2, 0.0f});
    const auto hand = BoxMesh("hand", Vector3(0.9f * arm_width, kHandShare * h, 0.9f * arm_width),
                              {0.0f, -kHandShare * h / 2, 0.0f});
    const auto leg = BoxMesh("leg", {leg_width, legs, 1.1f * leg_width}, {0.0f, -legs / 2, 0.0f});
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1.0f : 1.0f;
        // Half the shoulders plus half the arm's width puts the sleeve's inner face flush with the
        // torso's side. The joint sits half an arm width below the top of the torso.
        body->arms[side] = {
            sleeve, top, {x * (shoulders + arm_width) / 2, legs + torso - arm_width / 2, 0.0f}};
        // Placed at the arm's lower end as its child, so it follows the arm's swing without being
        // posed itself.
        body->hands[side] = {hand, skin, {0.0f, -arm, 0.0f}};
        body->legs[side] = {leg, trousers, {x * shoulders / 4, legs, 0.0f}};
    }
    return body;
}

// Returns the new object so that a call can serve as the parent of the next one, as hair on head
// and hand on arm do.
GameObject* Place(GameObject& parent, const char* name, const Part& part) {
    GameObject* object = GameObject::Create(name, parent.transform());
    object->transform()->SetLocalPosition(part.position);
    object->AddComponent<platform::MeshFilter>()->mesh = part.mesh;
    object->AddComponent<platform::MeshRenderer>()->material = part.material;
    return object;
}

platform::PrefabRef MakeModel(const Figure& figure) {
    std::shared_ptr<const Body> body = Measure(figure);
    // The lambda holds its own shared pointer to the body, which keeps the meshes and materials
    // alive as long as the prefab can still be cloned.
    return std::make_shared<platform::Prefab>(body->name, [body](GameObject& root) {
        root.AddComponent<platform::Animator>();
        Place(root, PassengerWalk::kTorso, body->torso);
        Place(*Place(root, PassengerWalk::kHead, body->head), "Hair", body->hair);
        const char* arms[2] = {PassengerWalk::kLeftArm, PassengerWalk::kRightArm};
        const char* legs[2] = {PassengerWalk::kLeftLeg, PassengerWalk::kRightLeg};
        for (int side = 0; side < 2; ++side) {
            Place(*Place(root, arms[side], body->arms[side]), "Hand", body->hands[side]);
            Place(root, legs[side], body->legs[side]);
        }
    });
}

}  // namespace

const std::vector<platform::PrefabRef>& PassengerBodies::Models() {
    static const std::vector<platform::PrefabRef> models = [] {
        // The table may go once the models are built, since Measure copies what it needs out of
        // each figure.
        const Figure figures[] = {
            {"Commuter", 1.82f, 1.0f, false, Color(0.87f, 0.72f, 0.60f), Color(0.25f, 0.16f, 0.10f),
             Color(0.15f, 0.20f, 0.35f), Color(0.20f, 0.20f, 0.22f)},
            {"Student", 1.63f, 0.85f, true, Color(0.95f, 0.80f, 0.70f), Color(0.85f, 0.70f, 0.40f),
             Color(0.75f, 0.15f, 0.15f), Color(0.25f, 0.35f, 0.60f)},
            {"Worker", 1.75f, 1.3f, false, Color(0.60f, 0.42f, 0.30f), Color(0.08f, 0.07f, 0.07f),
             Color(0.95f, 0.50f, 0.10f), Color(0.45f, 0.42f, 0.30f)},
            {"Pensioner", 1.67f, 1.1f, false, Color(0.90f, 0.76f, 0.66f), Color(0.78f, 0.78f, 0.78f),
             Color(0.40f, 0.28f, 0.18f), Color(0.35f, 0.35f, 0.38f)},
            {"Schoolgirl", 1.52f, 0.8f, true, Color(0.78f, 0.60f, 0.45f), Color(0.15f, 0.10f, 0.08f),
             Color(0.20f, 0.60f, 0.30f), Color(0.10f, 0.12f, 0.30f)},
        };
        std::vector<platform::PrefabRef> out;
        for (const Figure& figure : figures) out.push_back(MakeModel(figure));
        return out;
    }();
    return models;
}
