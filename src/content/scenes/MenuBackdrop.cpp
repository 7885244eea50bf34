/*
 * Builds the scene behind the menu from one station segment, the catalogue's trains, a sun with
 * its sky, and a camera. The station's stop waypoint gives a Stand (a point and a heading), and
 * TrackFrame turns fixed offsets from it into world points, which place the turntable and both
 * camera views. The segment therefore has to be instantiated first, and trains and camera follow
 * from it. The sky hangs only on the local hour at the time of the build; nothing here changes it
 * later.
 */
#include "content/scenes/MenuBackdrop.h"

#include <ctime>
#include <vector>

#include "ambience/DayAndNight.h"
#include "content/scenes/BackdropDrift.h"
#include "content/scenes/MenuSceneNames.h"
#include "content/scenes/TrainShowroom.h"
#include "content/segments/SegmentLibrary.h"
#include "content/trains/CarLayout.h"
#include "content/trains/TrainLook.h"
#include "content/trains/TrainMeshes.h"
#include "network/Station.h"
#include "network/SubwayNode.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;
namespace Math = platform::Math;

namespace {

constexpr int kFirstDayHour = 7;
constexpr int kFirstNightHour = 20;
constexpr Vector3 kSunAngles{38.0f, -50.0f, 0.0f};
// Offsets across, up and along the track from the train's nose. The camera stands on the platform ahead
// of the nose and a little to the side, at eye height.
constexpr Vector3 kEyeFromNose{5.5f, 2.6f, 16.0f};
constexpr Vector3 kLookFromNose{0.0f, 1.8f, -14.0f};
// The turntable floats high above the line, clear of trees and buildings, with the sky behind it; its
// camera looks past the model's middle, so the model sits left of the upgrade card.
constexpr Vector3 kTurntableFromNose{-60.0f, 40.0f, 40.0f};
constexpr Vector3 kShowroomEye{-34.0f, 48.0f, 26.0f};
// This point lies 8 across, 1 up and 10 along from the turntable at (-60, 40, 40). Moving the
// turntable means moving the showroom's eye and look by the same amount.
constexpr Vector3 kShowroomLook{-52.0f, 41.0f, 50.0f};
constexpr Vector3 kTurntableSize{26.0f, 0.3f, 26.0f};
// The middle of the car body along the car's own z axis, used to centre a car on the turntable.
constexpr float kCarMiddle = 0.5f * (CarLayout::kBodyFront + CarLayout::kBodyRear);

int LocalHour() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct, where localtime would use a buffer shared by the
    // whole process.
    localtime_r(&now, &local);
    return local.tm_hour;
}

void Show(GameObject* object, const std::shared_ptr<platform::Mesh>& mesh,
          const std::shared_ptr<platform::Material>& material) {
    object->AddComponent<platform::MeshFilter>()->mesh = mesh;
    object->AddComponent<platform::MeshRenderer>()->material = material;
}

// A train's cars as models only: nothing here drives.
GameObject* Model(const std::string& name, Transform* parent, const TrainMeshes& meshes, int cars) {
    GameObject* model = GameObject::Create(name, parent);
    for (int i = 0; i < cars; ++i) {
        // The first car takes the cab meshes and the rest the trailer's, so a model asked for with
        // one car is the cab car alone.
        const TrainMeshes::CarSet& set = i == 0 ? meshes.cab : meshes.trailer;
        GameObject* car = GameObject::Create("Car" + std::to_string(i + 1), model->transform());
        // The model's origin belongs to the first car and the others follow behind it along
        // negative z: the third car (i = 2) sits at -2 * kPitch.
        car->transform()->SetLocalPosition({0.0f, 0.0f, -CarLayout::kPitch * static_cast<float>(i)});
        Show(GameObject::Create("Body", car->transform()), set.body, meshes.paint);
        Show(GameObject::Create("Glass", car->transform()), set.glass, meshes.glass);
        if (i == 0)
            Show(GameObject::Create("HeadLamps", car->transform()), meshes.head_lamps, meshes.head_lamp);
    }
    return model;
}

// Where the train's nose stands at the stop sign, facing its way out of the station.
struct Stand {
    Vector3 nose{0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
};

Stand StopPlace(const Station& station) {
    const SubwayNode* node = station.GetComponent<SubwayNode>();
    const std::vector<Vector3>& points = node->WayPointDirect();
    const int at = station.NearestToStopWp(true);
    Stand stand;
    // One point gives no direction, so the default stand is returned: the world origin, facing +z.
    if (points.size() < 2) return stand;
    const Transform* frame = station.transform();
    stand.nose = frame->TransformPoint(points[static_cast<size_t>(at)]);
    // The heading is that of the step which arrives at the stop: index 5 uses points 4 to 5. Index
    // 0 has no point before it and uses 0 to 1.
    const size_t from = static_cast<size_t>(at > 0 ? at - 1 : at);
    const size_t to = std::min(points.size() - 1, from + 1);
    // Both ends go to world space before they are subtracted, so the station's own rotation is
    // part of the heading.
    stand.forward = Math::Normalized(frame->TransformPoint(points[to]) - frame->TransformPoint(points[from]));
    return stand;
}

void Sky(bool night) {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetLocalEulerAngles(kSunAngles);
    auto* light = sun->AddComponent<platform::Light>();
    light->type = platform::Light::Type::Directional;
    // Night keeps the same directional light at the same angle and only dims it, from 1.1 to 0.08.
    light->intensity = night ? 0.08f : 1.1f;
    platform::RenderSettings& settings = platform::RenderSettings::Current();
    settings.skybox = night ? DayAndNight::Sky("Sky Night", platform::Color::Bytes(10, 14, 36))
                            : DayAndNight::Sky("Sky Day", platform::Color::Bytes(128, 178, 230));
}

// Turns offsets across, up and along the track from the nose into world points.
struct TrackFrame {
    Stand stand;
    Vector3 At(const Vector3& offset) const {
        // With up as +y and forward as +z the cross product is +x, so a positive x offset goes
        // that way. It is normalized because a sloping track would make it shorter than 1 and
        // shrink the sideways offsets.
        const Vector3 side = Math::Normalized(glm::cross(platform::vec3::up, stand.forward));
        return stand.nose + side * offset.x + platform::vec3::up * offset.y + stand.forward * offset.z;
    }
};

BackdropDrift& Camera(const TrackFrame& frame) {
    GameObject* camera = GameObject::Create("Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<platform::Camera>()->fieldOfView = 50.0f;
    camera->AddComponent<platform::AudioListener>();
    auto* drift = camera->AddComponent<BackdropDrift>();
    // Each view is a pair of world points, the eye first and then the point looked at, worked out
    // once here.
    drift->platform_view = {frame.At(kEyeFromNose), frame.At(kLookFromNose)};
    drift->showroom_view = {frame.At(kShowroomEye), frame.At(kShowroomLook)};
    return *drift;
}

// Every catalogue train at the platform and, by its cab car, on the turntable; the selected one shows.
void Trains(Transform* root, const TrackFrame& frame) {
    auto* showroom = root->gameObject()->AddComponent<TrainShowroom>();
    GameObject* platform_trains = GameObject::Create("Trains", root);
    platform_trains->transform()->SetPositionAndRotation(frame.stand.nose,
                                                         Math::LookRotation(frame.stand.forward));
    GameObject* turntable = GameObject::Create("Turntable", root);
    turntable->transform()->SetPosition(frame.At(kTurntableFromNose));
    GameObject* plate = GameObject::Create("Plate", turntable->transform());
    Show(plate,
         platform::MeshBuilder("Turntable").Box(kTurntableSize, platform::Color::Bytes(70, 74, 82)).Build(),
         std::make_shared<platform::Material>("Turntable"));
    showroom->turntable = turntable->transform();

    // Both lists are filled in catalogue order, so one index means the same train at the platform
    // and on the turntable.
    const std::vector<TrainLook>& looks = TrainLook::Catalogue();
    for (size_t i = 0; i < looks.size(); ++i) {
        const TrainMeshes meshes(looks[i]);
        const std::string name = "Train" + std::to_string(i);
        showroom->at_platform.push_back(Model(name, platform_trains->transform(), meshes, looks[i].cars));
        GameObject* car = Model(name, turntable->transform(), meshes, 1);
        // Raised by half the plate's thickness, 0.3 * 0.5 = 0.15, and shifted by the body's middle
        // so that the car turns about its own centre instead of its origin.
        car->transform()->SetLocalPosition({0.0f, kTurntableSize.y * 0.5f, -kCarMiddle});
        showroom->on_turntable.push_back(car);
    }
}

}  // namespace

bool MenuBackdrop::IsNight(int hour) {
    // Night runs across midnight, hence "or": 20 to 23 and 0 to 6 are night, 7 to 19 are day.
    return hour < kFirstDayHour || hour >= kFirstNightHour;
}

BackdropDrift& MenuBackdrop::Build() {
    GameObject* root = GameObject::Create(MenuSceneNames::kBackdrop);
    const SegmentSet& set = SegmentLibrary::Set("1");
    GameObject* segment = platform::Instantiate(*set.stations.front(), root->transform(), true);
    const Station* station = segment->GetComponent<Station>();
    // A segment without a Station component falls back to the default stand, and the trains and
    // camera are then placed from the world origin.
    const TrackFrame frame{station ? StopPlace(*station) : Stand{}};
    Trains(root->transform(), frame);
    Sky(IsNight(LocalHour()));
    return Camera(frame);
}
