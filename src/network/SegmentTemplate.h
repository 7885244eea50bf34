#pragma once
#include <memory>
#include <string>

#include "network/RailData.h"
#include "platform/core/Prefab.h"

// A segment template: a prefab whose root carries a SubwayNode, together with the way-points that
// every clone shares. The template knows its RailData without being cloned, so a placed segment can be
// traced back to its template by comparing `data` pointers.
class SegmentTemplate : public platform::Prefab {
public:
    // `builder` makes the segment's tree; the root's SubwayNode is then given `data`, so the clone and
    // its template can never disagree about it.
    SegmentTemplate(std::string name, Builder builder, std::shared_ptr<RailData> data);

    const std::shared_ptr<RailData> data;
};

using SegmentTemplateRef = std::shared_ptr<const SegmentTemplate>;
