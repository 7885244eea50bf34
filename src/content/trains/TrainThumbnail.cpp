#include "content/trains/TrainThumbnail.h"

#include <array>
#include <map>
#include <mutex>
#include <string>

#include "content/trains/TrainLook.h"
#include "content/trains/TrainMeshes.h"
#include "platform/render/MeshSnapshot.h"
#include "platform/ui/Sprite.h"

namespace {

// Ahead of the cab, off its left side and a little above the roof: the nose and the length of the
// side both show.
constexpr platform::Vector3 kFromFront{-1.6f, 0.55f, 1.0f};

std::shared_ptr<const platform::Sprite> Draw(int train) {
    const TrainLook& look = TrainLook::Catalogue()[static_cast<size_t>(train)];
    const TrainMeshes meshes(look);
    const auto item = [](const std::shared_ptr<platform::Mesh>& mesh,
                         const std::shared_ptr<platform::Material>& material) {
        return platform::MeshSnapshot::Item{mesh.get(), platform::Matrix4x4(1.0f), material->color,
                                            material->emission};
    };
    const std::array items{item(meshes.cab.body, meshes.paint), item(meshes.cab.glass, meshes.glass),
                           item(meshes.head_lamps, meshes.head_lamp)};
    platform::MeshSnapshot::View view;
    view.eye = kFromFront;
    view.target = {0.0f, 0.0f, 0.0f};
    view.light = {-0.5f, 0.8f, 0.6f};
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = "train thumbnail " + look.name;
    sprite->texture = platform::MeshSnapshot::Draw(items, view, TrainThumbnail::kWidth, TrainThumbnail::kHeight);
    return sprite;
}

}  // namespace

std::shared_ptr<const platform::Sprite> TrainThumbnail::For(int train) {
    if (train < 0 || train >= static_cast<int>(TrainLook::Catalogue().size())) return nullptr;
    // Process-wide on purpose: a thumbnail depends on the catalogue alone, so every world (and every
    // thread running one) may share it.
    static std::mutex mutex;
    static std::map<int, std::shared_ptr<const platform::Sprite>> made;
    const std::lock_guard lock(mutex);
    auto& sprite = made[train];
    if (!sprite) sprite = Draw(train);
    return sprite;
}
