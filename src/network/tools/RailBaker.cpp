#include "network/tools/RailBaker.h"

#include <stdexcept>
#include <utility>

#include "content/segments/SegmentLibrary.h"
#include "network/tools/AutoGenerateWp.h"
#include "network/tools/Locator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace {

// The controller carries a train at most to the next way-point in a physics step, and the fastest
// upgraded train covers 155 km/h = 103.3 units/s x 0.02 s = 2.07 units in one, so the points must lie
// farther apart than that or the train moves slower than its speedometer reads.
constexpr float kStepDistance = 2.5f;

// Station zones and signal triggers lie across the track; the probe must meet the rails only.
class RailsOnly {
public:
    RailsOnly() : saved_(std::exchange(platform::Physics::queriesHitTriggers, false)) {}
    ~RailsOnly() { platform::Physics::queriesHitTriggers = saved_; }
    RailsOnly(const RailsOnly&) = delete;
    RailsOnly& operator=(const RailsOnly&) = delete;

private:
    bool saved_;
};

}  // namespace

std::vector<RailBaker::Baked> RailBaker::Bake(const std::string& set,
                                              const std::vector<SegmentTemplateRef>& templates,
                                              const std::filesystem::path& assets_root) {
    const RailsOnly rails_only;
    std::vector<Baked> baked;
    for (const SegmentTemplateRef& source : templates) {
        if (!source || !source->data)
            throw std::runtime_error("RailBaker: set " + set + " holds a template without a rail record");
        // A world of its own per template: nothing of another piece can meet the probe's rays, and
        // the piece sits at the origin, so its points carry no offset rounding.
        platform::World world;
        const platform::Transform& segment = *platform::Instantiate(*source)->transform();
        platform::Transform* direct = segment.Find("DirectWpStart");
        if (!direct)
            throw std::runtime_error("RailBaker: segment template " + source->name() + " of set " + set +
                                     " has no DirectWpStart marker");
        auto* driver = platform::GameObject::Create("AutoGenerateWp")->AddComponent<AutoGenerateWp>();
        auto* probe = platform::GameObject::Create("Locator", driver->transform())->AddComponent<Locator>();
        probe->step_distance = kStepDistance;
        probe->auto_find_colider = true;
        driver->locator = probe;
        driver->dir_wp_start = {direct};
        if (platform::Transform* revers = segment.Find("ReversWpStart")) driver->rev_wp_start = {revers};
        driver->data = {source->data};
        try {
            driver->GenerateRailData();
        } catch (const std::exception& e) {
            throw std::runtime_error("RailBaker: segment template " + source->name() + " of set " + set +
                                     ": " + e.what());
        }
        if (!source->data->Save(set, source->name(), assets_root))
            throw std::runtime_error("RailBaker: the rails of " + source->name() + " of set " + set +
                                     " cannot be written under " + assets_root.string());
        baked.push_back({set, source->name(), source->data->DirectWayPoints.size(),
                         source->data->ReversWayPoints.size()});
    }
    return baked;
}

std::vector<RailBaker::Baked> RailBaker::BakeLibrary(const std::filesystem::path& assets_root) {
    std::vector<Baked> baked;
    for (const std::string& name : SegmentLibrary::SetNames()) {
        const SegmentSet set = SegmentLibrary::Build(name, {.load_rails = false, .assets_root = assets_root});
        std::vector<SegmentTemplateRef> templates = set.tunnels;
        templates.insert(templates.end(), set.stations.begin(), set.stations.end());
        templates.insert(templates.end(), set.finish.begin(), set.finish.end());
        for (Baked& one : Bake(set.name, templates, assets_root)) baked.push_back(std::move(one));
    }
    return baked;
}
