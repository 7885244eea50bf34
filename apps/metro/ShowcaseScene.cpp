/*
 * Supplies the builders for two scenes and registers them with SceneManager under the names in
 * ShowcaseScene. The larger scene runs BuildWorld, which sets the global render settings and
 * creates the lit objects, then BuildInterface, which lays a canvas over them. The smaller one
 * makes only a canvas and the label panel, through the same BuildLabel, so both scenes draw that
 * panel from the same layout values. The two halves of the large scene meet in the button's
 * handler, which looks up the RainEffect that BuildWorld created.
 */
#include "ShowcaseScene.h"

#include <memory>
#include <string>

#include "ShowcaseLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RainEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

using L = ShowcaseLayout;

std::shared_ptr<Material> MakeMaterial(const std::string& name, const Color& color) {
    return std::make_shared<Material>(name, color);
}

// The position is local to the parent; with no parent it is a world position. The mesh and
// material are moved into the components, so a caller that wants to change either one afterwards
// reaches it through them.
GameObject* Body(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                 const Vector3& position, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    object->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    object->AddComponent<MeshRenderer>()->material = std::move(material);
    return object;
}

// Each box gets a material of its own, so a caller may change it without touching other boxes.
// Positions in BuildWorld treat a box's position as its centre: the ground, 0.2 high at y -0.1,
// has its top at 0.
GameObject* Box(const std::string& name, const Vector3& size, const Color& color, const Vector3& position) {
    return Body(name, MeshBuilder(name).Box(size).Build(), MakeMaterial(name, color), position);
}

GameObject* Lamp(const std::string& name, Light::Type type, const Color& color, float intensity, float range,
                 const Vector3& position) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetLocalPosition(position);
    auto* light = object->AddComponent<Light>();
    light->type = type;
    light->color = color;
    light->intensity = intensity;
    light->range = range;
    return object;
}

void BuildWorld() {
    RenderSettings& settings = RenderSettings::Current();
    settings.skybox = MakeMaterial("Sky", Color(0.42f, 0.6f, 0.85f));
    settings.skybox->SetColor("_Tint", Color(0.5f, 0.5f, 0.5f));
    settings.ambientLight = Color(0.34f, 0.37f, 0.44f);
    settings.fog = true;
    settings.fogColor = Color(0.62f, 0.7f, 0.8f);
    settings.fogDensity = 0.012f;

    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetLocalPosition({0.6f, 2.4f, -9.0f});
    // LookAt works from the current position, so it has to follow SetLocalPosition.
    camera->transform()->LookAt(Vector3(0.0f, 1.4f, 6.0f));
    camera->AddComponent<Camera>()->fieldOfView = 55.0f;
    // As a child of the camera, the rain goes wherever the camera goes.
    GameObject* rain = GameObject::Create("Rain", camera->transform());
    rain->AddComponent<RainEffect>()->intensity = 0.5f;

    // A directional light shines by its rotation alone, so position and range stay zero and the
    // angles are set below.
    GameObject* sun =
        Lamp("Sun", Light::Type::Directional, Color(1.0f, 0.96f, 0.88f), 1.0f, 0.0f, vec3::zero);
    sun->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});

    Box("Ground", {80.0f, 0.2f, 140.0f}, Color(0.36f, 0.42f, 0.34f), {0.0f, -0.1f, 40.0f});
    Box("Platform", {4.0f, 1.0f, 40.0f}, Color(0.7f, 0.68f, 0.64f), {-3.6f, 0.5f, 10.0f});
    // The strip spans x -1.9 to -1.6, flush with the platform's track side, and y 1.00 to 1.02.
    // Its top is thus just above the platform's top at 1.0 and the two faces don't coincide.
    Box("Platform Edge", {0.3f, 0.02f, 40.0f}, Color(0.95f, 0.8f, 0.1f), {-1.75f, 1.01f, 10.0f});
    for (float x : {-0.72f, 0.72f})
        Box("Rail", {0.08f, 0.16f, 140.0f}, Color(0.5f, 0.5f, 0.52f), {x, 0.08f, 40.0f});

    // A station board with the station's name on it, facing the way the camera looks from.
    Box("Board", {6.0f, 1.1f, 0.2f}, Color(0.1f, 0.2f, 0.45f), {-3.6f, 3.6f, 14.0f});
    GameObject* name = GameObject::Create("Board Name");
    // The board's near face is at 14.0 - 0.1 = 13.9, so the text floats 0.02 in front of it on the
    // camera's side. Moved back past that face, it would be hidden in the board.
    name->transform()->SetLocalPosition({-3.6f, 3.6f, 13.88f});
    auto* label = name->AddComponent<TextMesh>();
    label->text = "Central Station";
    label->characterSize = 0.7f;

    // A signal showing red: a dark head with a glowing lamp that fog barely dims.
    Box("Signal Pole", {0.15f, 3.0f, 0.15f}, Color(0.2f, 0.2f, 0.2f), {2.2f, 1.5f, 8.0f});
    Box("Signal Head", {0.5f, 1.0f, 0.3f}, Color(0.05f, 0.05f, 0.05f), {2.2f, 3.3f, 8.0f});
    // The head's near face is at 7.85 and the lamp spans z 7.805 to 7.855, so it sinks slightly
    // into the head and leaves no gap.
    GameObject* lamp =
        Box("Signal Lamp", {0.3f, 0.3f, 0.05f}, Color(0.3f, 0.02f, 0.02f), {2.2f, 3.5f, 7.83f});
    lamp->GetComponent<MeshRenderer>()->material->emission = Color(1.0f, 0.08f, 0.05f);

    Box("Crate", {1.2f, 1.2f, 1.2f}, Color(0.8f, 0.25f, 0.2f), {3.6f, 0.6f, 2.5f});
    GameObject* glass = Box("Glass", {1.6f, 1.6f, 0.1f}, Color(0.5f, 0.8f, 1.0f, 0.35f), {3.4f, 1.0f, 0.2f});
    // Box has no parameter for transparency, so it is set on the finished material, beside the
    // colour's alpha of 0.35. The crate stands behind the pane as seen from the camera.
    glass->GetComponent<MeshRenderer>()->material->transparent = true;

    // A tunnel mouth ahead with lamps inside and the train's headlight shining into it.
    auto concrete = MakeMaterial("Tunnel", Color(0.55f, 0.55f, 0.58f));
    Body("Tunnel", MeshBuilder("Tunnel").Tube(3.2f, 40.0f, 12).Build(), concrete, {0.0f, 1.2f, 46.0f});
    const Color stone(0.45f, 0.43f, 0.42f);
    // The inner edges are at 5.1 - 1.9 = 3.2 on either side and the top piece starts at 6.2 - 1.8
    // = 4.4. That fits the tunnel's 3.2 around its centre at y 1.2, so a change to the tube's size
    // or height needs new numbers here.
    for (float x : {-5.1f, 5.1f}) Box("Portal Side", {3.8f, 8.0f, 1.0f}, stone, {x, 4.0f, 25.5f});
    Box("Portal Top", {14.0f, 3.6f, 1.0f}, stone, {0.0f, 6.2f, 25.5f});
    // The lamps stand at z 30, 38 and 46; their range of 9 exceeds the spacing of 8, so their
    // light overlaps.
    for (int i = 0; i < 3; ++i)
        Lamp("Tunnel Lamp", Light::Type::Point, Color(1.0f, 0.7f, 0.35f), 1.6f, 9.0f,
             {0.0f, 3.6f, 30.0f + 8.0f * static_cast<float>(i)});
    GameObject* headlight =
        Lamp("Headlight", Light::Type::Spot, Color(1.0f, 0.95f, 0.8f), 1.5f, 40.0f, {0.0f, 1.4f, 10.0f});
    headlight->GetComponent<Light>()->spotAngle = 40.0f;
}

// Sizes and places an interface object at `rect` (reference units from the lower-left), tied to
// the corner `anchor` so it keeps its margin when the screen is not 16:9.
RectTransform* Place(GameObject* object, const Rect& rect, Vector2 anchor) {
    auto* t = object->AddComponent<RectTransform>();
    // With both anchors on one point, sizeDelta is the full size and doesn't vary with the parent.
    t->anchorMin = t->anchorMax = t->pivot = anchor;
    t->sizeDelta = rect.size();
    // This is the rect's own anchor point minus the same point of the reference screen. For anchor
    // x 1, a rect at 940 of width 40 gives 980 - kWidth, its distance from the right edge; for
    // anchor 0 it is simply rect.min().
    t->anchoredPosition = rect.min() + anchor * rect.size() - anchor * Vector2(L::kWidth, L::kHeight);
    return t;
}

// Only the name is filled in, and each call makes a new Sprite, so images with equal names share
// no object.
std::shared_ptr<const Sprite> SpriteNamed(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

Image* AddImage(GameObject* parent, const std::string& name, const Rect& rect, Vector2 anchor,
                const Color& color, const std::string& sprite) {
    GameObject* object = GameObject::Create(name, parent->transform());
    Place(object, rect, anchor);
    auto* image = object->AddComponent<Image>();
    image->color = color;
    if (!sprite.empty()) image->sprite = SpriteNamed(sprite);
    return image;
}

Text* AddText(GameObject* parent, const std::string& content, int size, bool bold, const Color& color) {
    GameObject* object = GameObject::Create("Text", parent->transform());
    auto* t = object->AddComponent<RectTransform>();
    t->anchorMin = Vector2(0.0f);
    t->anchorMax = Vector2(1.0f);
    // The anchors stretch the text over its parent, so this is a difference in size: 16 units
    // narrower, equally high.
    t->sizeDelta = Vector2(-16.0f, 0.0f);
    auto* text = object->AddComponent<Text>();
    text->text = content;
    text->fontSize = size;
    text->bold = bold;
    text->color = color;
    text->alignment = TextAnchor::MiddleCenter;
    // The text stays out of hit tests, so a press on a caption reaches the image behind it.
    text->raycastTarget = false;
    return text;
}

GameObject* MakeCanvas() {
    GameObject* object = GameObject::Create("Canvas");
    object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>();
    return object;
}

// Takes the canvas from the caller so that the panel can be the first of many children or stand
// alone.
void BuildLabel(GameObject* canvas) {
    Image* panel = AddImage(canvas, "Label", L::kLabelPanel, {0.0f, 1.0f}, L::kLabelPanelColor, "rounded:10");
    AddText(panel->gameObject(), L::kLabelText, L::kLabelFontSize, false, L::kLabelTextColor);
}

void BuildInterface() {
    GameObject* canvas = MakeCanvas();
    BuildLabel(canvas);

    Image* button =
        AddImage(canvas, "Start", L::kButton, {1.0f, 0.0f}, L::kButtonColor, "rounded:14-gradient");
    AddText(button->gameObject(), L::kButtonText, 30, true, Color::white());
    button->gameObject()->AddComponent<Button>()->onClick += [] {
        // The rain is looked up at each press, so the handler holds no pointer that could outlive
        // it. Any positive intensity goes to 0, and 0 goes back to 0.5, the value BuildWorld
        // starts with.
        if (auto* rain = FindObjectOfType<RainEffect>())
            rain->intensity = rain->intensity > 0.0f ? 0.0f : 0.5f;
        Log::Info("Showcase: START pressed, rain toggled");
    };

    // Siblings draw in order of creation, so each backing has to be added before the part that
    // lies over it.
    AddImage(canvas, "Gauge Back", L::kGauge, {0.0f, 0.0f}, L::kGaugeBackColor, "circle");
    Image* gauge = AddImage(canvas, "Gauge", L::kGauge, {0.0f, 0.0f}, L::kGaugeColor, "circle");
    gauge->type = Image::Type::Filled;
    gauge->fillMethod = Image::FillMethod::Radial360;
    gauge->SetFillAmount(L::kGaugeFill);

    AddImage(canvas, "Bar Back", L::kBar, {1.0f, 1.0f}, L::kBarBackColor, "pill");
    Image* bar = AddImage(canvas, "Bar", L::kBar, {1.0f, 1.0f}, L::kBarColor, "pill");
    bar->type = Image::Type::Filled;
    bar->SetFillAmount(L::kBarFill);

    AddImage(canvas, "Fade Backing", L::kFadeBacking, {0.0f, 0.0f}, Color::black(), "");
    Image* fade = AddImage(canvas, "Fade", L::kFadeSquare, {0.0f, 0.0f}, Color::white(), "");
    // The square itself is opaque white, so the group's alpha alone decides how much of the black
    // backing shows through.
    fade->gameObject()->AddComponent<CanvasGroup>()->alpha = L::kFadeAlpha;

    AddImage(canvas, "Dial", L::kDial, {0.5f, 0.0f}, Color(0.95f, 0.95f, 0.95f), "dial");
    // Starting 6 left of the dial's centre with a width of 12 puts the middle of the needle's
    // lower edge exactly on that centre.
    const Rect needle_rect(L::kDial.center().x - 6.0f, L::kDial.center().y, 12.0f, 68.0f);
    Image* needle = AddImage(canvas, "Needle", needle_rect, {0.5f, 0.0f}, Color(0.9f, 0.1f, 0.1f), "needle");
    // Anchored at the bottom centre, the pivot is the needle's foot: it turns about the dial's centre.
    needle->transform()->SetLocalEulerAngles({0.0f, 0.0f, L::kNeedleDegrees});

    // Coin and star share a row with a gap of 10, from 980 to 990, and the same anchor keeps them
    // together on other screen shapes.
    AddImage(canvas, "Coin", {940.0f, 610.0f, 40.0f, 40.0f}, {1.0f, 1.0f}, Color(1.0f, 0.8f, 0.15f), "coin");
    AddImage(canvas, "Star", {990.0f, 610.0f, 40.0f, 40.0f}, {1.0f, 1.0f}, Color(1.0f, 0.9f, 0.3f), "star");
}

}  // namespace

void ShowcaseScene::Register() {
    // The World argument goes unused because the builders create objects through
    // GameObject::Create, which isn't given one. Registration has to come before the scene is
    // loaded by name.
    SceneManager::Register(kName, [](World&) {
        BuildWorld();
        BuildInterface();
    });
    SceneManager::Register(kLabelName, [](World&) { BuildLabel(MakeCanvas()); });
}
