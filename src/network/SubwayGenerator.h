#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/SegmentTemplate.h"
#include "network/SubwayData.h"
#include "network/SubwayNode.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Builds a line's segments under `destination` from the stored description (every drive starts with
// Load), and, for authoring, composes lines from segment templates, joins them end to end through
// their "EnterKey" and "ExitKey" children and writes them back into the description.
//
// The loading half is defined in network/SubwayGenerator.cpp, the authoring half in
// network/tools/SubwayGenerator.cpp.
//
// Configuration errors (an unknown line, a template index outside the selected set, a template
// without its keys, a root too small to be a line) throw, naming what is missing; the frame loop logs
// them as engine errors and the operation stops where it was.
class SubwayGenerator : public platform::Component {
public:
    std::shared_ptr<SubwayData> DATA;
    // The selected template set (see SetupSetting).
    std::vector<SegmentTemplateRef> tunnels;
    std::vector<SegmentTemplateRef> stations;
    SegmentTemplateRef finish;
    // The line root: every segment is made as its child.
    platform::Ref<platform::Transform> destination;
    // Template set of line "1".
    std::vector<SegmentTemplateRef> americanTunnels;
    std::vector<SegmentTemplateRef> americanStations;
    std::vector<SegmentTemplateRef> americanFinish;
    // Template set of line "2".
    std::vector<SegmentTemplateRef> englandTunnels;
    std::vector<SegmentTemplateRef> englandStations;
    std::vector<SegmentTemplateRef> englandFinish;
    // Template set of line "3".
    std::vector<SegmentTemplateRef> japanTunnels;
    std::vector<SegmentTemplateRef> japanStations;
    std::vector<SegmentTemplateRef> japanFinish;
    // Template set of line "4".
    std::vector<SegmentTemplateRef> londonTunnels;
    std::vector<SegmentTemplateRef> londonStations;
    std::vector<SegmentTemplateRef> londonFinish;
    // Template set of line "5".
    std::vector<SegmentTemplateRef> parisTunnels;
    std::vector<SegmentTemplateRef> parisStations;
    std::vector<SegmentTemplateRef> parisFinish;
    // Stored for the scene's shape; nothing reads it.
    int id_to_add = 0;
    // Inner segments of the last generation or load, in line order.
    std::vector<platform::Ref<SubwayNode>> subway;
    // First and last end segment.
    platform::Ref<SubwayNode> finish1;
    platform::Ref<SubwayNode> finish2;

    bool Finilized() const { return finish1 && finish2; }

    // --- loading ------------------------------------------------------------------------------------
    // Line number `id` (one-based). A number outside the stored lines throws before anything changes.
    void Load(int id);
    // What keeps stored line `id` from loading: a segment whose template index lies outside its set,
    // or a set without the template. Nothing for a line that loads, or one that is not stored.
    std::optional<std::string> Damage(int id) const;
    // Replaces the children of `destination` with the stored line, linked, the i-th station segment
    // named after the line's i-th station. An unknown name throws after the root has been emptied.
    void Load(const std::string& line_name);
    // Links the children of `destination` as a line (SubwayNode::LinkChildren).
    void LinkNodes();
    // Destroys every child of `destination` at once and forgets `subway`; `finish1` and `finish2` then
    // read as empty.
    void Clear();

    // --- authoring ----------------------------------------------------------------------------------
    // A new, unlinked line of the set of `line_name`: the fourth tunnel, the first station, then three
    // random tunnels and a random station for each further name, the fourth tunnel again, both ends.
    void GenerateRandomLine(const std::string& line_name, const std::vector<std::string>& station_names);
    // Appends a clone of template `id` - 1 of `source` behind the last inner segment, turned back to
    // front through its keys when `invers` (ignored for the first segment).
    SubwayNode& Add(int id, bool invers, const std::vector<SegmentTemplateRef>& source);
    // Adds the two end segments.
    void Finilize();
    // Writes the children of `destination` into DATA under `line_name` (replacing a line of that name
    // or appending one), then links them.
    void Save(const std::string& line_name);
    void SetStations(const std::string& line, const std::vector<std::string>& stations);

private:
    // Clones template `id` (zero-based) of `source` under `destination`, keeping its world placement,
    // and activates it.
    SubwayNode& Create(int id, const std::vector<SegmentTemplateRef>& source);
    SubwayNode& Create(const SegmentTemplateRef& source);
    // The stored entry of one segment; its template is found by its RailData in the selected set.
    SubwayData::SubwayNodeGenerationData archive(const SubwayNode& node) const;
    struct Selection {
        const std::vector<SegmentTemplateRef>* tunnels;
        const std::vector<SegmentTemplateRef>* stations;
        SegmentTemplateRef finish;
    };
    // "1" to "5" select their set; any other name keeps the set in force.
    void SetupSetting(const std::string& line_name);
    Selection SelectionOf(const std::string& line_name) const;
    // The editor's hook for checking the line being edited; it checks nothing.
    void CheckCurrentLine();
    SubwayData& Data() const;
};
