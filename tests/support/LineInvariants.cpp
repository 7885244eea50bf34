/*
 * Checks that the direct children of a Transform form one linked line of segments and, if names
 * are given, that its stations carry them in that order. Both overloads call Check, which first
 * collects the SubwayNode of each child and then walks them in child order. Faults are gathered as
 * text, so a failing test shows everything found in one go; an empty text means success.
 */
#include "support/LineInvariants.h"

#include <optional>
#include <sstream>

#include "network/Station.h"
#include "network/SubwayNode.h"
#include "platform/core/GameObject.h"

namespace {

::testing::AssertionResult Check(const platform::Transform& root,
                                 const std::optional<std::vector<std::string>>& expected_names) {
    std::ostringstream faults;
    const int n = root.childCount();
    // The rules for the ends read positions 1 and n - 2, so two segments are the least that can be
    // checked.
    if (n < 2)
        return ::testing::AssertionFailure() << root.gameObject()->Path() << " holds " << n << " segments";
    std::vector<const SubwayNode*> nodes;
    for (int k = 0; k < n; ++k) {
        const platform::GameObject* child = root.children()[k]->gameObject();
        const SubwayNode* node = child->GetComponent<SubwayNode>();
        if (!node) {
            faults << "\n  " << child->Path() << " has no SubwayNode";
            continue;
        }
        nodes.push_back(node);
    }
    // With a node missing, positions in nodes no longer match those of the children, and the walk
    // below would read past its end.
    if (static_cast<int>(nodes.size()) < n) return ::testing::AssertionFailure() << faults.str();

    auto name = [&](int k) { return nodes[k]->gameObject()->Path(); };
    auto expect_links = [&](int k, int prev, int next) {
        if (nodes[k]->prev.get() != nodes[prev] || nodes[k]->next.get() != nodes[next])
            faults << "\n  " << name(k) << " is not linked to prev " << name(prev) << " and next "
                   << name(next);
    };
    std::vector<std::string> names;
    for (int k = 0; k < n; ++k) {
        const bool end = k == 0 || k == n - 1;
        // Faults both ways: an end that is not Finish, and a Finish between the ends.
        if (end != (nodes[k]->type == NodeType::Finish))
            faults << "\n  " << name(k) << " is " << ToString(nodes[k]->type) << " at position " << k;
        // An end has its sole neighbour on both sides. With 5 segments, 0 links to 1 twice, 4
        // links to 3 twice, and 2 links to 1 and 3.
        if (k == 0)
            expect_links(k, 1, 1);
        else if (k == n - 1)
            expect_links(k, n - 2, n - 2);
        else
            expect_links(k, k - 1, k + 1);
        // Way-points are asked for just when there is data.
        if (!nodes[k]->data)
            faults << "\n  " << name(k) << " has no RailData";
        else if (nodes[k]->WayPointDirect().size() < 2 || nodes[k]->WayPointRevers().size() < 2)
            faults << "\n  " << name(k) << " has a track with fewer than two way-points";
        if (nodes[k]->type != NodeType::Station) continue;
        const Station* station = nodes[k]->GetStation().get();
        if (!station || station->name.empty())
            faults << "\n  station segment " << name(k) << " has no station name";
        // A station without a name still adds an empty entry, so later names keep their place in
        // the comparison.
        names.push_back(station ? station->name : "");
    }
    // Order and repeated names count.
    if (expected_names && names != *expected_names) {
        faults << "\n  station names are";
        for (const auto& s : names) faults << " \"" << s << "\"";
        faults << ", expected";
        for (const auto& s : *expected_names) faults << " \"" << s << "\"";
    }
    const std::string text = faults.str();
    if (text.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << root.gameObject()->Path() << " is not a linked line:" << text;
}

}  // namespace

::testing::AssertionResult IsLinkedLine(const platform::Transform& root) {
    // nullopt skips the names; an empty list would instead demand a line without stations.
    return Check(root, std::nullopt);
}

::testing::AssertionResult IsLinkedLine(const platform::Transform& root,
                                        const std::vector<std::string>& station_names) {
    return Check(root, station_names);
}
