#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/segments/TrackPath.h"
#include "network/NodeType.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

// Everything one segment template puts into a clone, made once per template: every clone shares its
// meshes and materials and only gets objects of its own.
//
// A clone's root holds, as direct children (so that all of them are in the frame of the way-points):
// - "EnterKey" at the origin facing +Z and "ExitKey" where the next segment joins;
// - per track ("Direct" towards +Z on the +X side, "Revers" back on the -X side): "<track>Bed", the
//   surface the way-point probe's downward ray meets along the whole track, and "<track>RailLeft" and
//   "<track>RailRight", whose inner faces the probe's side rays meet; and "<track>WpStart", the probe's
//   start: one unit above the bed, just inside the track's first end, looking along the track;
// - "Object", the model (SubwayNode::source): one renderer per material, point lights, name labels;
// - stations only: stop signs, camera spots, exit and spawn points, platform floors, and passenger spots
//   "<track>Spot k", each with its queue of passengers "Queue k" and their walking markers "Target k".
class SegmentKit {
public:
    // The probe's locator_height: its start markers stand this far above the bed.
    static constexpr float kProbeHeight = 1.0f;
    // The probe starts this far into a track, so its first rays never graze the ends of the colliders.
    static constexpr float kStartInset = 0.5f;

    // One renderer of the model.
    struct Part {
        std::string name;
        std::shared_ptr<platform::Mesh> mesh;
        std::shared_ptr<platform::Material> material;
    };
    struct Lamp {
        platform::Vector3 position{0.0f};
        platform::Color color;
        float range = 20.0f;
        float intensity = 1.0f;
    };
    // One track in travel order, with the collider meshes made from it.
    struct Track {
        explicit Track(TrackPath path);
        TrackPath path;
        std::shared_ptr<platform::Mesh> bed, left_rail, right_rail;
    };
    // A box collider of a station: a floor, something a walker bumps into, or (with a tag) a trigger
    // volume. Blocks of one name share one object.
    struct Block {
        std::string name;
        platform::Vector3 center{0.0f}, size{0.0f};
        std::string tag{};
        bool trigger = false;
    };
    // What a Station needs. The stop, camera, exit and spots are those of the direct side; the revers
    // side is the same layout turned half round about `centre`. Spawn points, blocks and labels are
    // listed for both sides.
    struct Platform {
        bool platform_at_right = false;
        // On the track's centre line, looking along the track: the train stops with its head here.
        TrackPath::Pose stop;
        // The sign's board and post, and where its text stands, in the stop's own frame.
        std::vector<Part> stop_sign;
        TrackPath::Pose stop_text;
        // The marker over the track that a driver judges the stop by, in the stop's frame; it stays
        // up when the sign is put away. Its post stands beside the track; its face (the board, its
        // frame and back, and the text) fades as a camera comes up to it (NearFade).
        std::vector<Part> stop_marker;
        std::vector<Part> stop_marker_face;
        TrackPath::Pose stop_marker_text;
        TrackPath::Pose camera, exit;
        std::vector<TrackPath::Pose> spots;
        // Where the waiting passengers of a spot stand, in the spot's frame, in boarding order, and
        // how long each walks before the next one sets off.
        std::vector<platform::Vector3> queue;
        float queue_gap = 0.8f;
        platform::Vector3 centre{0.0f};
        std::vector<TrackPath::Pose> spawn_points;
        // Platform floors, the walls, columns, benches and posts standing on them, and the trigger
        // volumes beside where the cab stops.
        std::vector<Block> blocks;
        // Wall labels that show the station's name, read from the side their -Z faces.
        std::vector<TrackPath::Pose> name_labels;
        platform::Color label_color;
        float label_size = 0.5f;
    };

    SegmentKit(NodeType type, TrackPath::Pose exit_key, Track direct, Track revers);

    NodeType type;
    TrackPath::Pose exit_key;
    Track direct;
    Track revers;
    std::vector<Part> parts;
    std::vector<Lamp> lamps;
    // Stations only.
    std::optional<Platform> station;

    // Fills a clone's root (already named after its template).
    void Build(platform::GameObject& root) const;

private:
    void BuildTrack(platform::GameObject& root, const std::string& name, const Track& track) const;
    void BuildStation(platform::GameObject& root, platform::GameObject& model) const;
};
