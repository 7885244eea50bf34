#include "content/scenes/MenuBackdrop.h"

#include <ctime>
#include <vector>

#include "ambience/DayAndNight.h"
#include "content/scenes/BackdropDrift.h"
#include "content/scenes/MenuSceneNames.h"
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
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "progress/StaticData.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;
namespace Math = platform::Math;

namespace {

constexpr int kFirstDayHour = 7;
constexpr int kFirstNightHour = 20;
constexpr Vector3 kSunAngles{38.0f, -50.0f, 0.0f};
// The camera stands on the platform ahead of the train's nose and a little to the side, at eye height.
constexpr Vector3 kEyeFromNose{5.5f, 2.6f, 16.0f};
constexpr Vector3 kLookFromNose{0.0f, 1.8f, -14.0f};

int LocalHour() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour;
}

void Show(GameObject* object, const std::shared_ptr<platform::Mesh>& mesh,
          const std::shared_ptr<platform::Material>& material) {
    object->AddComponent<platform::MeshFilter>()->mesh = mesh;
    object->AddComponent<platform::MeshRenderer>()->material = material;
}

// The selected train's cars as models only: nothing here drives.
void StandingTrain(Transform* parent, const TrainLook& look) {
    const TrainMeshes meshes(look);
    for (int i = 0; i < look.cars; ++i) {
        const TrainMeshes::CarSet& set = i == 0 ? meshes.cab : meshes.trailer;
        GameObject* car = GameObject::Create("Car" + std::to_string(i + 1), parent);
        car->transform()->SetLocalPosition({0.0f, 0.0f, -CarLayout::kPitch * static_cast<float>(i)});
        Show(GameObject::Create("Body", car->transform()), set.body, meshes.paint);
        Show(GameObject::Create("Glass", car->transform()), set.glass, meshes.glass);
        if (i == 0)
            Show(GameObject::Create("HeadLamps", car->transform()), meshes.head_lamps, meshes.head_lamp);
    }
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
    if (points.size() < 2) return stand;
    const Transform* frame = station.transform();
    stand.nose = frame->TransformPoint(points[static_cast<size_t>(at)]);
    const size_t from = static_cast<size_t>(at > 0 ? at - 1 : at);
    const size_t to = std::min(points.size() - 1, from + 1);
    stand.forward = Math::Normalized(frame->TransformPoint(points[to]) - frame->TransformPoint(points[from]));
    return stand;
}

void Sky(bool night) {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetLocalEulerAngles(kSunAngles);
    auto* light = sun->AddComponent<platform::Light>();
    light->type = platform::Light::Type::Directional;
    light->intensity = night ? 0.08f : 1.1f;
    platform::RenderSettings& settings = platform::RenderSettings::Current();
    settings.skybox = night ? DayAndNight::Sky("Sky Night", platform::Color::Bytes(10, 14, 36))
                            : DayAndNight::Sky("Sky Day", platform::Color::Bytes(128, 178, 230));
}

void Camera(const Stand& stand) {
    GameObject* camera = GameObject::Create("Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<platform::Camera>()->fieldOfView = 50.0f;
    camera->AddComponent<platform::AudioListener>();
    const Vector3 side = Math::Normalized(glm::cross(platform::vec3::up, stand.forward));
    auto at = [&](const Vector3& offset) {
        return stand.nose + side * offset.x + platform::vec3::up * offset.y + stand.forward * offset.z;
    };
    auto* drift = camera->AddComponent<BackdropDrift>();
    drift->rest = at(kEyeFromNose);
    drift->target = at(kLookFromNose);
}

}  // namespace

bool MenuBackdrop::IsNight(int hour) {
    return hour < kFirstDayHour || hour >= kFirstNightHour;
}

void MenuBackdrop::Build() {
    GameObject* root = GameObject::Create(MenuSceneNames::kBackdrop);
    const SegmentSet& set = SegmentLibrary::Set("1");
    GameObject* segment = platform::Instantiate(*set.stations.front(), root->transform(), true);
    const Station* station = segment->GetComponent<Station>();
    const Stand stand = station ? StopPlace(*station) : Stand{};

    GameObject* train = GameObject::Create("Train", root->transform());
    train->transform()->SetPositionAndRotation(stand.nose, Math::LookRotation(stand.forward));
    const std::vector<TrainLook>& looks = TrainLook::Catalogue();
    StandingTrain(train->transform(), looks[static_cast<size_t>(StaticData::SelectedTrain) % looks.size()]);

    Sky(IsNight(LocalHour()));
    Camera(stand);
}
