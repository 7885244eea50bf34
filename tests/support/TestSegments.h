#pragma once
#include <string>
#include <vector>

#include "network/NodeType.h"
#include "network/SegmentTemplate.h"

// Tiny segment templates for network tests. Each root has "EnterKey" at (0, 0, -length/2) facing +Z,
// "ExitKey" at (0, 0, length/2) turned by `turn` degrees of yaw, a model child "Object" at (0.5, 0, 0)
// that is the SubwayNode's `source`, and a RailData of three way-points per track (direct along
// x = -1.5 towards +Z, revers along x = 1.5 towards -Z). Station templates add a Station with stop signs
// "DirectStop" (-1.5, 0, length/4) and "ReversStop" (1.5, 0, -length/4) and camera spots.
SegmentTemplateRef MakeSegmentTemplate(const std::string& name, NodeType type, float length = 10.0f,
                                       float turn = 0.0f);

// A template set like the ones of lines "1" to "3": five tunnels (the second and fifth turning), two
// stations and one end segment, names prefixed with `prefix`.
struct TestSegmentSet {
    std::vector<SegmentTemplateRef> tunnels;
    std::vector<SegmentTemplateRef> stations;
    std::vector<SegmentTemplateRef> finish;
};
TestSegmentSet MakeTestSegmentSet(const std::string& prefix);
