#pragma once
#include <cstdint>

// Stored as a 32-bit integer in the line description, so the numbers stay fixed.
enum class NodeType : std::int32_t {
    // Segment with a platform; its object also carries a Station.
    Station = 0,
    Tunnel = 1,
    // End-of-line segment at either end of a line; the train reverses on it.
    Finish = 2,
};

// The enumerator's own name: loaded segments are named after it.
inline const char* ToString(NodeType type) {
    switch (type) {
        case NodeType::Station:
            return "Station";
        case NodeType::Tunnel:
            return "Tunnel";
        case NodeType::Finish:
            return "Finish";
    }
    return "Unknown";
}
