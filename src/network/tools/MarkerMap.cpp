/*
 * Loads a JSON list of markers, checks it field by field and turns the result into scene objects.
 * Read parses the text, hands each array entry to ParseMarker together with its path in the file,
 * and puts the file's name in front of a problem found there. Build and Stations work from the
 * loaded list without checking it again, and both keep its order.
 */
#include "network/tools/MarkerMap.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/core/GameObject.h"

namespace {

using Json = nlohmann::json;

// `where` is the field's path from the top of the file.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw std::runtime_error(where + ": " + problem);
}

// An empty `where` stands for the top level, so "set" stays "set", while "markers[2]" and
// "position" give "markers[2].position".
std::string Field(const std::string& where, const char* key) {
    return where.empty() ? key : where + "." + key;
}

// Only a missing key yields the fallback. A key that is present must hold exactly three numbers,
// so null or [0, 0] is an error and not a silent default.
platform::Vector3 Vec3(const Json& entry, const char* key, const std::string& where,
                       const platform::Vector3& fallback) {
    const auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number())
        Fail(Field(where, key), "expected [x, y, z]");
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

std::string Text(const Json& entry, const char* key, const std::string& where) {
    const auto it = entry.find(key);
    if (it == entry.end()) Fail(Field(where, key), "missing");
    if (!it->is_string()) Fail(Field(where, key), "expected a text");
    return it->get<std::string>();
}

MarkerMap::Marker ParseMarker(const Json& entry, const std::string& where) {
    if (!entry.is_object()) Fail(where, "expected an object");
    MarkerMap::Marker marker;
    marker.name = Text(entry, "name", where);
    // Only the first letter decides the kind; the rest of the name is not checked here. An empty
    // name takes the default branch and is refused like a wrong letter.
    switch (marker.name.empty() ? '\0' : marker.name[0]) {
        case 'T':
            marker.kind = MarkerMap::Kind::Tunnel;
            break;
        case 'S':
            marker.kind = MarkerMap::Kind::Station;
            marker.station = entry.contains("station") ? Text(entry, "station", where) : marker.name;
            break;
        case 'F':
            marker.kind = MarkerMap::Kind::End;
            break;
        default:
            Fail(Field(where, "name"), "\"" + marker.name + "\" starts with none of T, S, F");
    }
    // Vec3 would quietly answer a missing position with zero, so the required field is tested
    // first.
    if (!entry.contains("position")) Fail(Field(where, "position"), "missing");
    marker.position = Vec3(entry, "position", where, platform::vec3::zero);
    marker.rotation = Vec3(entry, "rotation", where, platform::vec3::zero);
    marker.scale = Vec3(entry, "scale", where, platform::vec3::one);
    return marker;
}

}  // namespace

MarkerMap MarkerMap::Read(const std::filesystem::path& path) {
    const std::string file = "marker map " + path.string();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The stream is in a failed state when the file could not be opened. An empty file passes this
    // test and is reported by the parse below as invalid JSON.
    if (!in) throw std::runtime_error(file + " cannot be read");
    Json json;
    try {
        json = Json::parse(text.str());
    } catch (const Json::exception& e) {
        throw std::runtime_error(file + " is not valid JSON (" + e.what() + ")");
    }
    MarkerMap map;
    // Fail knows only the field, so the catch below adds the file. A third marker without a
    // position ends in "markers[2].position: missing".
    try {
        if (!json.is_object()) Fail("the top level", "expected an object with \"set\" and \"markers\"");
        map.set = Text(json, "set", "");
        const auto markers = json.find("markers");
        if (markers == json.end() || !markers->is_array()) Fail("markers", "expected an array");
        for (size_t i = 0; i < markers->size(); ++i)
            map.markers.push_back(ParseMarker((*markers)[i], "markers[" + std::to_string(i) + "]"));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(file + ": " + e.what());
    }
    return map;
}

void MarkerMap::Build(platform::Transform& tunnels, platform::Transform& stations,
                      platform::Transform& ends) const {
    for (const Marker& marker : markers) {
        platform::Transform& parent = marker.kind == Kind::Tunnel    ? tunnels
                                      : marker.kind == Kind::Station ? stations
                                                                     : ends;
        platform::Transform* t = platform::GameObject::Create(marker.name, &parent)->transform();
        t->SetPosition(marker.position);
        t->SetEulerAngles(marker.rotation);
        t->SetLocalScale(marker.scale);
    }
}

std::vector<const MarkerMap::Marker*> MarkerMap::Stations() const {
    // The pointers lead into `markers`, so they hold only while this map lives and its list is
    // unchanged.
    std::vector<const Marker*> out;
    for (const Marker& marker : markers)
        if (marker.kind == Kind::Station) out.push_back(&marker);
    return out;
}
