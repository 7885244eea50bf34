#pragma once
#include <map>
#include <string>

#include "content/segments/SegmentLibrary.h"

// The template sets without their rail files, built once per test program: these tests are about the
// templates themselves, and the meshes they make on first clone are then shared by every test.
inline const SegmentSet& TemplatesOf(const std::string& set) {
    static std::map<std::string, SegmentSet> sets;
    auto found = sets.find(set);
    if (found == sets.end())
        found = sets.emplace(set, SegmentLibrary::Build(set, {.load_rails = false})).first;
    return found->second;
}
