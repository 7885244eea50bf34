/*
 * Turns one TrainLook into the meshes and materials of its cars. The constructor first works out
 * the body's cross-section and the z where the nose meets the plain body, then fills a cab car and
 * a trailer, and last the parts that stand alone, such as lamps, door leaf and cabin. Within a car
 * the saloon's front and the window spans come first, because body frames, glass and inside walls
 * are all cut from those same spans and so line up. Lengths are in metres, with x across the car,
 * y up and z growing towards the front.
 */
#include "content/trains/TrainMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <initializer_list>
#include <span>

#include "content/trains/CarLayout.h"
#include "platform/render/MeshBuilder.h"

using platform::Color;
using platform::Material;
using platform::Matrix4x4;
using platform::Mesh;
using platform::MeshBuilder;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;
namespace Math = platform::Math;

namespace {

using Layout = CarLayout;
using Span = TrainMeshes::Span;

// Tolerance for lengths and heights: a strip or panel no larger than this is left out, and two
// heights this close count as equal.
constexpr float kEps = 1e-4f;
// Clear of a door centre, beyond the open leaves.
constexpr float kDoorClear = 1.4f;
// WindowSpans drops stretches shorter than this, which also removes negative ones where a door
// stands too near an end.
constexpr float kMinWindow = 0.5f;
// Roof units and the underframe boxes are placed from this z, not from the body's front.
constexpr float kCarMiddle = 0.5f * (Layout::kBodyFront + Layout::kBodyRear);
// From either end of the body to the centre of the bogie there.
constexpr float kBogieInset = 2.75f;
// Doubles as the height of the axles, so the wheels just touch y = 0.
constexpr float kWheelRadius = 0.42f;
const Color kWheel{0.22f, 0.22f, 0.23f};
const Color kSign{1.0f, 0.62f, 0.12f};
// Serves both as the paint of the tail lamp boxes and as the base of their glow, so the two keep
// the same hue.
const Color kRedLamp{1.0f, 0.08f, 0.05f};

// The scalar part comes first, so this is the identity rotation.
const Quaternion kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

// The matrix turns a shape about its own origin first and moves it afterwards; the other order
// would swing the position round as well.
Matrix4x4 At(const Vector3& position, const Quaternion& rotation = kNoTurn) {
    return glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(rotation);
}

Quaternion Yaw(float degrees) {
    return Math::AngleAxis(degrees, platform::vec3::up);
}

// Cylinders run along Z; this stands them up.
Quaternion Upright() {
    return Math::AngleAxis(-90.0f, platform::vec3::right);
}

// Alpha is kept and nothing is clamped, so a factor above 1 may give channels above 1, which the
// lamp materials use for their glow.
Color Scaled(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// The transform goes back to the identity, not to what it was before, so calls must not be nested:
// after an inner call the rest of the outer one would be built at the car's origin.
void Placed(MeshBuilder& b, const Matrix4x4& where, const auto& add) {
    b.SetTransform(where);
    add();
    b.SetTransform(Matrix4x4(1.0f));
}

// A box stretched between two points.
void Bar(MeshBuilder& b, const Vector3& from, const Vector3& to, float thickness, const Color& color) {
    // The box is long in z and LookRotation points z along the bar. The two points must differ, or
    // there is no direction to look in.
    const Vector3 along = to - from;
    Placed(b, At(0.5f * (from + to), Math::LookRotation(along)), [&] {
        b.Box({thickness, thickness, Math::Magnitude(along)}, color);
    });
}

// Sweeps a profile straight along the car from z `rear` to z `front`.
void Sweep(MeshBuilder& b, std::span<const Vector2> profile, float rear, float front, const Color& color) {
    // Neither end of the path is turned, so the profile's x and y stay the car's x and y. The
    // surface faces to the right of the direction in which the profile is listed, seen with x
    // right and y up: a line from +x to -x faces up. Reversing a profile turns its surface inside
    // out.
    const std::array<MeshBuilder::PathPoint, 2> path{
        {{Vector3(0.0f, 0.0f, rear), kNoTurn}, {Vector3(0.0f, 0.0f, front), kNoTurn}}};
    b.Extrude(profile, false, path, color);
}

void Sweep(MeshBuilder& b, std::initializer_list<Vector2> profile, float rear, float front,
           const Color& color) {
    // The span only views the braced list, which lives until the calling expression ends, so it is
    // good for this call and must not be kept.
    Sweep(b, std::span<const Vector2>(profile.begin(), profile.size()), rear, front, color);
}

// A quad facing -Z (turned by `turn`) at `center`.
void Panel(MeshBuilder& b, const Vector3& center, const Vector2& size, const Color& color,
           const Quaternion& turn = kNoTurn) {
    // Callers work out sizes by subtraction, so an opening as wide or as tall as its wall arrives
    // here as zero or less and simply gives no panel.
    if (size.x <= kEps || size.y <= kEps) return;
    Placed(b, At(center, turn), [&] { b.Quad(size, color); });
}

// Calls `add` with the sign of x. The callback has to multiply its lateral positions by it,
// otherwise both copies land on the same side.
void BothSides(const auto& add) {
    add(1.0f);
    add(-1.0f);
}

// The right half of the body's cross-section, from the bottom middle round to the crown.
std::vector<Vector2> HalfSection(const TrainLook& look) {
    // The order of the points matters to the callers: the first is the bottom middle and the last
    // the crown, both at x = 0, and the second is where the rim of an end face starts.
    const float w = Layout::kHalfWidth;
    constexpr float kChamfer = 0.08f;
    std::vector<Vector2> half{{0.0f, look.skirt}, {w - kChamfer, look.skirt}, {w, look.skirt + kChamfer}};
    // Corners where the paint changes, so every edge of the section carries one colour.
    for (const TrainLook::Band& band : look.bands)
        if (band.top > half.back().y + kEps && band.top < look.cantrail - kEps) half.push_back({w, band.top});
    // The arc below starts at step 1, because step 0 would repeat this point.
    half.push_back({w, look.cantrail});
    constexpr int kArc = 7;
    // A squareness of 2 gives exponent 1, a plain ellipse. A squareness of 4 gives 0.5, so at 45
    // degrees both factors are 0.84 instead of 0.71 and the corner is pushed outwards. The cosine
    // is held at 0 or more because a rounding error below zero raised to a fraction would be NaN.
    const float exponent = 2.0f / look.roof_squareness;
    for (int i = 1; i <= kArc; ++i) {
        const float a = 0.5f * Math::PI * static_cast<float>(i) / kArc;
        half.push_back({w * std::pow(std::max(0.0f, std::cos(a)), exponent),
                        look.cantrail + (look.roof - look.cantrail) * std::pow(std::sin(a), exponent)});
    }
    // A tiny leftover cosine grows under a small exponent (1e-8 to the power 0.2 is about 0.025),
    // so the crown is set exactly on the centre line, where the mirrored half meets it.
    half.back().x = 0.0f;
    return half;
}

// The whole section, counter-clockwise, so that it faces outward when swept.
std::vector<Vector2> FullSection(const std::vector<Vector2>& half) {
    std::vector<Vector2> full(half);
    // Walks back from the point before the crown to index 1, since the crown and the bottom middle
    // lie on the mirror line and must not appear twice. A half of 5 points adds 3, 2 and 1 and
    // gives 8. The first point is not repeated at the end; AddShell wraps round instead.
    for (size_t i = half.size() - 1; i-- > 1;) full.push_back({-half[i].x, half[i].y});
    return full;
}

// The plain body between two z, each edge of the section painted for its height.
void AddShell(MeshBuilder& b, const TrainLook& look, const std::vector<Vector2>& section, float rear,
              float front) {
    // Edges are swept one at a time, because a sweep takes a single colour. The remainder joins
    // the last point back to the first.
    for (size_t i = 0; i < section.size(); ++i) {
        const std::array<Vector2, 2> edge{section[i], section[(i + 1) % section.size()]};
        // Both ends must be at skirt height. The chamfer has only one end there, so it is painted
        // as part of the side.
        const bool underside = edge[0].y < look.skirt + kEps && edge[1].y < look.skirt + kEps;
        Sweep(b, edge, rear, front,
              underside ? look.underframe : look.SideColor(0.5f * (edge[0].y + edge[1].y)));
    }
}

// A flat quad a-b-c-d (corners in loop order) facing along `outward`; slivers are left out.
void AddFacet(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, const Color& color,
              const Vector3& outward) {
    // The cross product of the diagonals still gives a normal when two corners coincide, as they
    // do at the crown where a row has no width. Its length is twice the area, which makes the next
    // line a test for slivers.
    Vector3 n = glm::cross(c - a, d - b);
    if (glm::dot(n, n) < 1e-10f) return;
    // Only the side on which `outward` lies counts, so it need not have unit length. Swapping b
    // and d reverses the loop while a stays first.
    if (glm::dot(n, outward) < 0.0f) {
        std::swap(b, d);
        n = -n;
    }
    n = glm::normalize(n);
    // Facets share no vertices with their neighbours, which keeps the shading flat and lets the
    // colour change sharply at an edge.
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (const Vector3& p : {a, b, c, d}) {
        m.vertices.push_back(p);
        m.normals.push_back(n);
        m.colors.push_back(color);
    }
    // When two corners coincide, one of the two triangles has no area and is skipped while the
    // other still covers the facet.
    auto triangle = [&](uint32_t i, uint32_t j, uint32_t k) {
        const Vector3 face = glm::cross(m.vertices[base + j] - m.vertices[base + i],
                                        m.vertices[base + k] - m.vertices[base + i]);
        if (glm::dot(face, face) < 1e-10f) return;
        m.indices.insert(m.indices.end(), {base + i, base + j, base + k});
    };
    triangle(0, 1, 2);
    triangle(0, 2, 3);
}

// Rim points of an end face: the section's corners above its bottom middle, with extra rows at the
// heights in `cuts` and wherever the corners lie far apart, so a shaped nose bends smoothly.
std::vector<Vector2> Rows(const std::vector<Vector2>& half, const std::vector<float>& cuts) {
    constexpr float kRowStep = 0.22f;
    // Starts at the second point and so leaves out the bottom middle: the lowest row is the flat
    // bottom edge out to the chamfer.
    std::vector<Vector2> rows{half[1]};
    for (size_t i = 2; i < half.size(); ++i) {
        // Copied, not referenced, because the rows pushed below may move the vector's storage.
        const Vector2 from = rows.back(), to = half[i];
        std::vector<float> heights;
        // A cut within 1 cm of a corner is ignored, as the row at that corner is near enough and
        // another would make a sliver.
        for (float y : cuts)
            if (y > from.y + 0.01f && y < to.y - 0.01f) heights.push_back(y);
        // A rise of 0.5 gives ceil(2.27) = 3 steps, so two rows are added about 0.17 apart. A
        // level edge gives none.
        const int steps = static_cast<int>(std::ceil((to.y - from.y) / kRowStep));
        for (int k = 1; k < steps; ++k)
            heights.push_back(from.y + (to.y - from.y) * static_cast<float>(k) / steps);
        // Cuts and even steps were gathered separately, and the rows must climb in order for
        // neighbours to form facets.
        std::sort(heights.begin(), heights.end());
        // Interpolating along the edge moves x together with y, so an added row stays on the
        // outline of the section.
        for (float y : heights) rows.push_back(glm::mix(from, to, (y - from.y) / (to.y - from.y)));
        rows.push_back(to);
    }
    return rows;
}

// Lateral stations across an end face, as fractions of its width at each row.
std::vector<float> Columns(const TrainLook& look, bool cab) {
    constexpr int kHalfSteps = 8;
    constexpr float kMaskMargin = 0.06f;
    std::vector<float> columns;
    // Seventeen even stations from -1 to 1, an eighth apart.
    for (int i = -kHalfSteps; i <= kHalfSteps; ++i) columns.push_back(static_cast<float>(i) / kHalfSteps);
    if (cab) {
        // Stations at the edges of the glass, its surround and the pillar keep a facet from
        // straddling two paints. The margin has to equal the one in FrontColor, or the surround's
        // edge no longer falls on a station.
        for (float c : {look.screen_half, look.screen_half + kMaskMargin, look.screen_pillar}) {
            // A pillar of 0 needs no station of its own, and a value of 1 or more lies at or
            // beyond the rim.
            if (c <= 0.0f || c >= 1.0f) continue;
            columns.push_back(c);
            columns.push_back(-c);
        }
    }
    std::sort(columns.begin(), columns.end());
    // Works only on sorted stations. One that follows a kept station by less than 0.02 is dropped
    // to avoid very narrow facets.
    columns.erase(std::unique(columns.begin(), columns.end(), [](float a, float b) { return b - a < 0.02f; }),
                  columns.end());
    return columns;
}

// Paint of the cab front: the windscreen, its dark surround, then the livery.
Color FrontColor(const TrainLook& look, float u, float y) {
    constexpr float kMaskMargin = 0.06f;
    // Takes the middle of a facet, not a corner, so a point on a paint edge need not be settled.
    // The order of the tests matters: the surround's area includes the glass, so glass is asked
    // first, and the pillar fails that test and falls through to the surround or the livery.
    const float across = std::abs(u);
    if (y >= look.screen_bottom && y <= look.screen_top && across <= look.screen_half &&
        across >= look.screen_pillar)
        return look.glass;
    if (look.mask.a > 0.0f && y >= look.mask_bottom && y <= look.screen_top + kMaskMargin &&
        across <= look.screen_half + kMaskMargin)
        return look.mask;
    return look.SideColor(y);
}

// The closed end of a car at z `face`, bulging out along `dir` (+1 front, -1 rear) by the nose's shape
// on a cab front: a grid over the cross-section plus the strips that join its rim back to the plain
// body at z `join`.
void AddEnd(MeshBuilder& b, const TrainLook& look, const std::vector<Vector2>& half, float face, float join,
            float dir, bool cab) {
    // The glass and surround heights are cut into the rows only for a cab; a plain end changes
    // paint only where the section already has corners.
    const std::vector<Vector2> rows =
        Rows(half, cab ? std::vector<float>{look.screen_bottom, look.screen_top, look.mask_bottom}
                       : std::vector<float>{});
    const std::vector<float> columns = Columns(look, cab);
    auto point = [&](float u, const Vector2& row) {
        // Here u is a fraction of the width of this row, so the grid narrows with the roof.
        // Setback wants a fraction of the full half width, hence the division on the next line.
        const float x = u * row.x;
        const float setback = cab ? look.Setback(x / Layout::kHalfWidth, row.y) : 0.0f;
        return Vector3(x, row.y, face - dir * setback);
    };

    Mesh piece;
    const Vector3 ahead(0.0f, 0.0f, dir);
    for (size_t j = 0; j + 1 < rows.size(); ++j) {
        const float y = 0.5f * (rows[j].y + rows[j + 1].y);
        for (size_t i = 0; i + 1 < columns.size(); ++i) {
            const float u = 0.5f * (columns[i] + columns[i + 1]);
            AddFacet(piece, point(columns[i], rows[j]), point(columns[i + 1], rows[j]),
                     point(columns[i + 1], rows[j + 1]), point(columns[i], rows[j + 1]),
                     cab ? FrontColor(look, u, y) : look.SideColor(y), ahead);
        }
    }
    // Keeps x and y and moves only z, so the strips run straight along the car. On a plain end
    // `face` equals `join`, the strips have no area and AddFacet drops them.
    auto at_join = [&](const Vector3& p) { return Vector3(p.x, p.y, join); };
    for (size_t i = 0; i + 1 < columns.size(); ++i) {
        const Vector3 a = point(columns[i], rows[0]), b2 = point(columns[i + 1], rows[0]);
        AddFacet(piece, at_join(a), at_join(b2), b2, a, look.underframe, platform::vec3::down);
    }
    const float hub = 0.5f * (look.skirt + look.cantrail);
    BothSides([&](float side) {
        for (size_t j = 0; j + 1 < rows.size(); ++j) {
            const Vector3 low = point(side, rows[j]), high = point(side, rows[j + 1]);
            const float y = 0.5f * (low.y + high.y);
            AddFacet(piece, at_join(low), at_join(high), high, low, look.SideColor(y),
                     {side * (low.x + high.x), y - hub, 0.0f});
        }
    });
    b.Append(piece);
}

// Where the shaped nose meets the plain body: as far back as its rim reaches.
float NoseJoin(const TrainLook& look, const std::vector<Vector2>& half) {
    // Starting from 0 keeps the join from ever lying ahead of the body's front. The shell, the cab
    // door, the driver's window and the roof units are all held behind the z returned here.
    float deepest = 0.0f;
    for (const Vector2& p : half) deepest = std::max(deepest, look.Setback(p.x / Layout::kHalfWidth, p.y));
    return Layout::kBodyFront - deepest;
}

// A point on the cab front and the way the surface faces there.
std::pair<Vector3, Vector3> OnFront(const TrainLook& look, float x, float y) {
    auto z = [&](float px, float py) {
        return Layout::kBodyFront - look.Setback(px / Layout::kHalfWidth, py);
    };
    // The slope is measured over 1 cm to either side of the point. Crossing x with y in this order
    // always gives a positive z, so the normal points forward. A flat front gives (0, 0, 1); one
    // leaning back 0.5 per metre of height gives about (0, 0.45, 0.89), forward and up.
    constexpr float h = 0.01f;
    const Vector3 along_x(2.0f * h, 0.0f, z(x + h, y) - z(x - h, y));
    const Vector3 along_y(0.0f, 2.0f * h, z(x, y + h) - z(x, y - h));
    return {{x, y, z(x, y)}, glm::normalize(glm::cross(along_x, along_y))};
}

// A thin box lying on the cab front.
void OnFrontBox(MeshBuilder& b, const TrainLook& look, float x, float y, const Vector3& size,
                const Color& color) {
    const auto [p, n] = OnFront(look, x, y);
    // The size is in the box's own frame, with z as its thickness. The centre is lifted only 1 cm,
    // so a sign 0.03 thick stands out 2.5 cm and is sunk 0.5 cm, which hides the gap over a curved
    // front.
    Placed(b, At(p + 0.01f * n, Math::LookRotation(n)), [&] { b.Box(size, color); });
}

// The panes of one stretch of windows: one flush ribbon, or framed panes of at most 1.5 m.
std::vector<Span> Panes(const TrainLook& look, const Span& span) {
    if (!look.framed_panes) return {span};
    constexpr float kMullion = 0.1f;
    const float length = span.second - span.first;
    // The bars between panes are taken out of the length before it is shared out. A stretch of 4 m
    // gives ceil(2.67) = 3 panes of (4 - 0.2) / 3 = 1.27 m starting at 0, 1.37 and 2.73, so the
    // last one ends exactly at 4.
    const int count = std::max(1, static_cast<int>(std::ceil(length / 1.5f)));
    const float each = (length - kMullion * static_cast<float>(count - 1)) / static_cast<float>(count);
    std::vector<Span> panes;
    for (int k = 0; k < count; ++k) {
        const float from = span.first + static_cast<float>(k) * (each + kMullion);
        panes.push_back({from, from + each});
    }
    return panes;
}

float CabDoorOf(const TrainLook& look) {
    // The centre of the door, 0.5 ahead of the cab's rear wall. With a door 0.7 wide, 0.15 of wall
    // is left behind it.
    return -look.cab_length + 0.5f;
}

// The constructor writes this width and the height below as plain numbers in the box of the
// cabin's side door, so the two places have to change together.
constexpr float kCabDoorWidth = 0.7f;
constexpr float kCabDoorHeight = 1.9f;

// The side of the cab door lies on the plain body, not on the shaped nose.
bool CabDoorShows(float cab_door, float join) {
    // Counts the door's front edge plus 0.1 for its outline. When that passes the join, the
    // outline and the door's pane are both left out.
    return cab_door + 0.5f * kCabDoorWidth + 0.1f < join;
}

std::vector<Span> WindowSpans(const TrainLook& look, bool cab, float saloon_front, float join) {
    // Relies on at least one door and on centres listed from front to rear. The spans then come
    // out from rear to front, the order in which AddRoom walks them.
    const auto doors = Layout::DoorCentres(saloon_front);
    std::vector<Span> spans;
    auto add = [&](float rear, float front) {
        if (front - rear >= kMinWindow) spans.push_back({rear, front});
    };
    add(Layout::kBodyRear + 0.45f, doors.back() - kDoorClear);
    for (size_t i = doors.size() - 1; i > 0; --i) add(doors[i] + kDoorClear, doors[i - 1] - kDoorClear);
    // In a cab car the last saloon window stops short of the wall between saloon and cab; in a
    // trailer it stops short of the end of the body.
    add(doors.front() + kDoorClear, cab ? saloon_front - 0.25f : Layout::kBodyFront - 0.45f);
    // The driver's side window, between the cab door and the windscreen.
    if (cab)
        add(CabDoorOf(look) + 0.5f * kCabDoorWidth + 0.1f, std::min(look.CabFront() - 0.15f, join - 0.1f));
    return spans;
}

// An outline round a doorway on both sides of the car.
void DoorOutline(MeshBuilder& b, const TrainLook& look, float z, float width, float height) {
    constexpr float kBar = 0.05f;
    // Half the thickness of the bars, near enough, so they lie on the side instead of being buried
    // in it.
    const float x = Layout::kHalfWidth + 0.012f;
    BothSides([&](float side) {
        // The posts stand outside the opening, half a bar beyond its edge, so the clear width
        // stays `width`. The top bar is two bars longer and covers their corners.
        for (float edge : {-1.0f, 1.0f})
            b.Box({0.025f, height + kBar, kBar}, look.trim,
                  {side * x, Layout::kFloor + 0.5f * height, z + edge * 0.5f * (width + kBar)});
        b.Box({0.025f, kBar, width + 2.0f * kBar}, look.trim,
              {side * x, Layout::kFloor + height + 0.5f * kBar, z});
        // The step plate is 0.03 thick and centred half of that below the floor, so its top is
        // level with the floor.
        b.Box({0.1f, 0.03f, width}, {0.7f, 0.71f, 0.72f}, {side * (x + 0.02f), Layout::kFloor - 0.015f, z});
    });
}

void WindowFrame(MeshBuilder& b, const TrainLook& look, const Span& pane) {
    constexpr float kBar = 0.05f;
    // The frame reaches from 0.5 to 3.5 cm off the side and the glass only to 2 cm, so the frame
    // stands proud of its pane.
    const float x = Layout::kHalfWidth + 0.02f;
    const float length = pane.second - pane.first, middle = 0.5f * (pane.first + pane.second);
    const float height = look.window_top - look.window_sill;
    BothSides([&](float side) {
        for (float y : {look.window_sill, look.window_top})
            b.Box({0.03f, kBar, length + 2.0f * kBar}, look.trim, {side * x, y, middle});
        // The uprights are centred on the pane's ends. Of the 0.1 between two panes they cover
        // 0.025 from either side, which leaves 0.05 of body paint showing.
        for (float z : {pane.first, pane.second})
            b.Box({0.03f, height, kBar}, look.trim, {side * x, look.window_sill + 0.5f * height, z});
    });
}

// A raised pantograph standing on the roof's crown at the origin.
std::shared_ptr<Mesh> BuildPantograph(const TrainLook& look) {
    const Color frame{0.30f, 0.30f, 0.32f};
    MeshBuilder b(look.name + " pantograph");
    b.Box({1.0f, 0.06f, 1.2f}, frame, {0.0f, 0.05f, 0.0f});
    for (float x : {-0.4f, 0.4f})
        for (float z : {-0.5f, 0.5f}) b.Box({0.08f, 0.14f, 0.08f}, {0.55f, 0.3f, 0.2f}, {x, 0.0f, z});
    // Seen from the side, the lower arm leans forward from the hinge to the knee and the upper one
    // back to the head, 1 m above the crown. Heights count from the mesh's origin, so whoever
    // places it must put that on the roof.
    const Vector3 hinge(0.0f, 0.12f, -0.6f), knee(0.0f, 0.6f, 0.3f), head(0.0f, 1.0f, -0.4f);
    Bar(b, hinge, knee, 0.06f, frame);
    Bar(b, knee, head, 0.05f, frame);
    b.Box({1.6f, 0.05f, 0.25f}, frame, head);
    return b.Build();
}

void Running(MeshBuilder& b, const TrainLook& look) {
    // Half the height of the taller box, so its top meets the skirt. The other box is 0.05 lower
    // and leaves a gap of 2.5 cm.
    const float hang = look.skirt - 0.225f;
    b.Box({2.0f, 0.45f, 3.0f}, look.underframe, {0.0f, hang, kCarMiddle + 2.5f});
    b.Box({1.8f, 0.40f, 2.6f}, look.underframe, {0.0f, hang, kCarMiddle - 2.5f});
    for (float bogie : {Layout::kBodyFront - kBogieInset, Layout::kBodyRear + kBogieInset}) {
        b.Box({1.9f, 0.25f, 2.4f}, look.underframe, {0.0f, 0.58f, bogie});
        for (float axle : {-1.05f, 1.05f})
            BothSides([&](float side) {
                // A cylinder lies along z, so a quarter turn about the vertical sets the wheel's
                // axle across the car.
                Placed(b, At({side * 0.75f, kWheelRadius, bogie + axle}, Yaw(90.0f)),
                       [&] { b.Cylinder(kWheelRadius, 0.12f, 10, kWheel); });
            });
    }
}

void Coupler(MeshBuilder& b, const TrainLook& look, float end, float dir) {
    // The box is 0.3 long and moved out by half of that, so its inner end rests on the end face.
    b.Box({0.25f, 0.22f, 0.3f}, look.underframe, {0.0f, 0.85f, end + dir * 0.15f});
}

std::shared_ptr<Mesh> BuildBody(const TrainLook& look, const std::vector<Vector2>& half, bool cab,
                                const TrainMeshes::CarSet& set, float join) {
    MeshBuilder b(look.name + (cab ? " cab car body" : " car body"));
    // The shell stops at the join and the front end takes over from the same z. Passing different
    // joins would leave a gap or an overlap.
    AddShell(b, look, FullSection(half), Layout::kBodyRear, join);
    AddEnd(b, look, half, Layout::kBodyFront, join, 1.0f, cab);
    AddEnd(b, look, half, Layout::kBodyRear, Layout::kBodyRear, -1.0f, false);
    Coupler(b, look, Layout::kBodyRear, -1.0f);
    // A long nose covers the front coupler and the anti-climber.
    const bool blunt = !cab || look.Setback(0.0f, 0.85f) < 0.3f;
    if (blunt) Coupler(b, look, Layout::kBodyFront, 1.0f);
    if (cab && blunt)
        b.Box({2.3f, 0.16f, 0.14f}, look.underframe, {0.0f, look.skirt + 0.12f, Layout::kBodyFront + 0.03f});

    for (float door : Layout::DoorCentres(set.saloon_front))
        DoorOutline(b, look, door, Layout::kDoorWidth, Layout::kDoorHeight);
    if (cab && CabDoorShows(CabDoorOf(look), join))
        DoorOutline(b, look, CabDoorOf(look), kCabDoorWidth, kCabDoorHeight);
    // Frames are split by the same Panes call as the glass, so each one surrounds a real pane.
    if (look.framed_panes)
        for (const Span& span : set.windows)
            for (const Span& pane : Panes(look, span)) WindowFrame(b, look, pane);

    Running(b, look);
    for (const TrainLook::RoofUnit& unit : look.roof_units) {
        const float z = kCarMiddle + unit.center.z;
        // One list of roof units serves both cars. On a cab car those that would reach the nose
        // are skipped, with 0.1 to spare.
        if (z + 0.5f * unit.size.z > join - 0.1f) continue;
        // With a y of 0 the unit's bottom lies 3 cm below the crown, so it does not appear to
        // float.
        b.Box(unit.size, look.roof_unit_color,
              {unit.center.x, look.roof - 0.03f + 0.5f * unit.size.y + unit.center.y, z});
    }
    return b.Build();
}

std::shared_ptr<Mesh> BuildGlass(const TrainLook& look, bool cab, const TrainMeshes::CarSet& set,
                                 float join) {
    MeshBuilder b(look.name + (cab ? " cab car glass" : " car glass"));
    // The panes are 0.02 thick, so their inner face lies on the body's side.
    const float x = Layout::kHalfWidth + 0.01f;
    const float height = look.window_top - look.window_sill;
    BothSides([&](float side) {
        for (const Span& span : set.windows)
            for (const Span& pane : Panes(look, span))
                b.Box({0.02f, height, pane.second - pane.first}, look.glass,
                      {side * x, look.window_sill + 0.5f * height, 0.5f * (pane.first + pane.second)});
        // The lit inside, seen through an open doorway.
        for (float door : Layout::DoorCentres(set.saloon_front))
            b.Box({0.008f, Layout::kDoorHeight, Layout::kDoorWidth}, Scaled(look.inside.wall, 0.6f),
                  {side * (Layout::kHalfWidth + 0.004f), Layout::kFloor + 0.5f * Layout::kDoorHeight, door});
        if (cab && CabDoorShows(CabDoorOf(look), join))
            b.Box({0.02f, 0.6f, 0.45f}, look.glass, {side * x, look.window_sill + 0.3f, CabDoorOf(look)});
    });
    if (cab) {
        // The destination sign: above the windscreen where the front has room, else behind its top.
        const float above = look.screen_top + 0.1f;
        // With a cantrail at 2.8, a windscreen top of 2.6 puts the sign at 2.7, above the glass. A
        // top of 2.7 would need 2.8, over the limit of 2.74, so the sign goes to 2.6 instead.
        const float sign = above < look.cantrail - 0.06f ? above : look.screen_top - 0.1f;
        OnFrontBox(b, look, 0.0f, sign, {0.9f, 0.16f, 0.03f}, kSign);
    }
    return b.Build();
}

// Floor, walls with window openings and ceiling of a room inside the car, all facing in.
void AddRoom(MeshBuilder& b, const TrainLook& look, float rear, float front,
             const std::vector<Span>& windows) {
    const TrainLook::Inside& in = look.inside;
    const float w = Layout::kInnerHalfWidth, floor = Layout::kFloor, ceiling = Layout::kCeiling;
    // The opening ends at least 0.25 below the ceiling while the sloped edge of the ceiling starts
    // 0.2 below it, so at least 5 cm of wall remains between them.
    const float sill = look.window_sill, top = std::min(look.window_top, ceiling - 0.25f);
    // The listing order of these profiles makes them face into the room.
    Sweep(b, {{w, floor}, {-w, floor}}, rear, front, in.floor);
    Sweep(b, {{-w, floor}, {-w, sill}}, rear, front, in.wall);
    Sweep(b, {{w, sill}, {w, floor}}, rear, front, in.wall);
    Sweep(b, {{-w, top}, {-w, ceiling - 0.2f}}, rear, front, in.wall);
    Sweep(b, {{w, ceiling - 0.2f}, {w, top}}, rear, front, in.wall);
    Sweep(b, {{-w, ceiling - 0.2f}, {-w + 0.25f, ceiling}, {w - 0.25f, ceiling}, {w, ceiling - 0.2f}}, rear,
          front, in.ceiling);
    // Wall between the window openings, which stay open so the world shows through.
    float from = rear;
    // Fills the wall from where the last window ended up to `to`. Windows that touch or reach an
    // end of the room leave nothing to fill.
    auto pier = [&](float to) {
        if (to - from <= kEps) return;
        Sweep(b, {{-w, sill}, {-w, top}}, from, to, in.wall);
        Sweep(b, {{w, top}, {w, sill}}, from, to, in.wall);
    };
    for (const Span& span : windows) {
        // The list holds the windows of the whole car, and saloon and cab each pass all of it. For
        // a room from -20 to -3, a driver's window from -1.5 to -0.6 is clamped to -3 at both ends
        // and skipped. `rear` must not exceed `front`.
        const float start = std::clamp(span.first, rear, front), end = std::clamp(span.second, rear, front);
        if (end - start <= kEps) continue;
        pier(start);
        from = std::max(from, end);
    }
    // Closes the wall after the last window; with no windows in the room this is the whole wall.
    pier(front);
}

std::shared_ptr<Mesh> BuildInterior(const TrainLook& look, const TrainMeshes::CarSet& set) {
    const TrainLook::Inside& in = look.inside;
    const float w = Layout::kInnerHalfWidth, floor = Layout::kFloor, ceiling = Layout::kCeiling;
    const float rear = Layout::kBodyRear + Layout::kSaloonRearInset,
                front = set.saloon_front - Layout::kSaloonFrontInset;
    const auto doors = Layout::DoorCentres(set.saloon_front);
    MeshBuilder b(look.name + " interior");
    AddRoom(b, look, rear, front, set.windows);

    const float middle_y = 0.5f * (floor + ceiling);
    // An unturned panel faces backwards, which is into the saloon from its front wall. The rear
    // wall needs the half turn to face forwards.
    Panel(b, {0.0f, middle_y, front}, {2.0f * w, ceiling - floor}, in.wall);
    Panel(b, {0.0f, middle_y, rear}, {2.0f * w, ceiling - floor}, in.wall, Yaw(180.0f));
    // The end doors are 0.02 thick, so a centre 0.011 from the wall leaves 1 mm between the
    // surfaces and keeps them from flickering.
    for (float end : {front - 0.011f, rear + 0.011f})
        b.Box({0.8f, 1.9f, 0.02f}, in.seat_frame, {0.0f, floor + 0.95f, end});

    const std::vector<Span> benches = Layout::BenchSpans(set.saloon_front);
    BothSides([&](float side) {
        for (float door : doors) {
            b.Box({0.01f, Layout::kDoorHeight, Layout::kDoorWidth - 0.05f}, in.seat_frame,
                  {side * (w - 0.005f), floor + 0.5f * Layout::kDoorHeight, door});
            // Centred halfway up and as long as the room is high, so the pole meets both floor and
            // ceiling.
            Placed(b, At({side * 0.6f, middle_y, door}, Upright()),
                   [&] { b.Cylinder(0.022f, ceiling - floor, 8, in.pole); });
        }
        for (const Span& seat : benches) {
            const float length = seat.second - seat.first, z = 0.5f * (seat.first + seat.second);
            // The three boxes stack without gaps: the frame from the floor to 0.37, the cushion to
            // 0.47 and the backrest to 0.97. The frame stops 3 cm behind the cushion's front edge.
            b.Box({0.45f, 0.1f, length}, in.seat, {side * (w - 0.225f), floor + 0.42f, z});
            b.Box({0.4f, 0.37f, length - 0.05f}, in.seat_frame, {side * (w - 0.22f), floor + 0.185f, z});
            b.Box({0.08f, 0.5f, length}, in.seat, {side * (w - 0.04f), floor + 0.72f, z});
        }
        Placed(b, At({side * 0.75f, 2.5f, 0.5f * (front + rear)}),
               [&] { b.Cylinder(0.018f, front - rear - 0.4f, 8, in.pole); });
    });
    return b.Build();
}

std::shared_ptr<Mesh> BuildInteriorLights(const TrainLook& look, const TrainMeshes::CarSet& set) {
    const float rear = Layout::kBodyRear + 0.1f, front = set.saloon_front - 0.05f;
    MeshBuilder b(look.name + " interior lights");
    BothSides([&](float side) {
        // The strip's top touches the ceiling, and its ends stay 0.3 short of the limits above.
        b.Box({0.22f, 0.03f, front - rear - 0.6f}, Color::white(),
              {side * 0.55f, Layout::kCeiling - 0.015f, 0.5f * (front + rear)});
    });
    return b.Build();
}

std::shared_ptr<Mesh> BuildCabin(const TrainLook& look, const TrainMeshes::CarSet& set, const Vector3& eye) {
    const TrainLook::Inside& in = look.inside;
    const float w = Layout::kInnerHalfWidth, floor = Layout::kFloor, ceiling = Layout::kCeiling;
    const float front = look.CabFront(), rear = -look.cab_length;
    MeshBuilder b(look.name + " cabin");
    // Only the driver's side window falls within this room; the saloon's windows end behind its
    // rear wall and are clamped away.
    AddRoom(b, look, rear, front, set.windows);

    // Front wall round the windscreen opening.
    const float bottom = look.screen_bottom + 0.05f, top = std::min(look.screen_top - 0.05f, ceiling - 0.05f);
    // The screen's fraction is applied to the inner half width, so the opening seen from inside is
    // slightly narrower than that share of the outer width.
    const float opening = look.screen_half * w;
    Panel(b, {0.0f, 0.5f * (floor + bottom), front}, {2.0f * w, bottom - floor}, in.wall);
    Panel(b, {0.0f, 0.5f * (top + ceiling), front}, {2.0f * w, ceiling - top}, in.wall);
    BothSides([&](float side) {
        Panel(b, {side * 0.5f * (opening + w), 0.5f * (bottom + top), front}, {w - opening, top - bottom},
              in.wall);
    });
    if (look.screen_pillar > 0.0f)
        Panel(b, {0.0f, 0.5f * (bottom + top), front}, {2.0f * look.screen_pillar * w, top - bottom},
              in.console);

    // Rear wall round the doorway into the car.
    constexpr float kDoorway = 0.45f;
    const Quaternion back = Yaw(180.0f);
    // The doorway is 0.9 wide, twice kDoorway, and is left open here; the separate cabin exit mesh
    // is 0.84 wide and fits in it with 3 cm on either side.
    BothSides([&](float side) {
        Panel(b, {side * 0.5f * (kDoorway + w), 0.5f * (floor + ceiling), rear},
              {w - kDoorway, ceiling - floor}, in.wall, back);
    });
    const float lintel = floor + Layout::kDoorHeight;
    Panel(b, {0.0f, 0.5f * (lintel + ceiling), rear}, {2.0f * kDoorway, ceiling - lintel}, in.wall, back);

    // Desk, screens and the driver's seat.
    b.Box({2.0f * w - 0.1f, 0.85f, 0.55f}, in.console, {0.0f, floor + 0.425f, front - 0.3f});
    // The desk's top is 0.85 above the floor and the screens start at 0.83, so they stand in it
    // without a gap.
    b.Box({0.34f, 0.2f, 0.03f}, {0.25f, 0.85f, 0.45f}, {-0.3f, floor + 0.93f, front - 0.45f});
    b.Box({0.34f, 0.2f, 0.03f}, {0.95f, 0.65f, 0.20f}, {0.3f, floor + 0.93f, front - 0.45f});
    b.Box({0.06f, 0.06f, 0.25f}, {0.15f, 0.15f, 0.16f}, {0.6f, floor + 0.9f, front - 0.6f});
    b.Box({0.1f, 0.1f, 0.1f}, {0.85f, 0.1f, 0.1f}, {0.6f, floor + 0.97f, front - 0.7f});
    // The seat follows the eye in x and z but its heights count from the floor. A change to the
    // eye's height in DriverEye therefore does not move the seat.
    b.Box({0.55f, 0.12f, 0.5f}, in.seat, {eye.x, floor + 0.5f, eye.z - 0.05f});
    b.Box({0.55f, 0.7f, 0.1f}, in.seat, {eye.x, floor + 0.95f, eye.z - 0.4f});
    b.Box({0.1f, 0.45f, 0.1f}, in.seat_frame, {eye.x, floor + 0.22f, eye.z - 0.05f});
    return b.Build();
}

std::shared_ptr<Mesh> BuildLeaf(const TrainLook& look) {
    constexpr float kThickness = 0.04f;
    // Half the doorway less 1 cm, so a pair of leaves closes with a little play.
    const float width = 0.5f * Layout::kDoorWidth - 0.01f;
    const float sill = Layout::kFloor, head = Layout::kFloor + Layout::kDoorHeight;
    MeshBuilder b(look.name + " door leaf");
    // Painted in the livery's bands, so a shut door reads as part of the side.
    std::vector<float> cuts;
    // Needs the bands sorted from the bottom up, since the slices below are built from one cut to
    // the next. Bands ending outside the door's height add no cut.
    for (const TrainLook::Band& band : look.bands)
        if (band.top > sill + kEps && band.top < head - kEps) cuts.push_back(band.top);
    cuts.push_back(head);
    float from = sill;
    for (float to : cuts) {
        // Heights are worked out in the car's frame to find the paint, then the sill is taken off,
        // so the leaf's origin is the middle of its bottom edge.
        b.Box({width, to - from, kThickness}, look.SideColor(0.5f * (from + to)),
              {0.0f, 0.5f * (from + to) - sill, 0.0f});
        from = to;
    }
    const float top = std::min(look.window_top, head - 0.12f);
    // Slightly thicker than the leaf, so the pane shows 3 mm proud on both faces.
    b.Box({0.42f, top - look.window_sill, kThickness + 0.006f}, look.glass,
          {0.0f, 0.5f * (look.window_sill + top) - sill, 0.0f});
    return b.Build();
}

std::shared_ptr<Mesh> BuildHeadLamps(const TrainLook& look) {
    MeshBuilder b(look.name + " head lamps");
    BothSides([&](float side) {
        // The lateral fraction is turned into metres and mirrored by the sign, and OnFrontBox
        // tilts the lamp to suit the nose at that spot.
        OnFrontBox(b, look, side * look.lamp.x * Layout::kHalfWidth, look.lamp.y, {0.3f, 0.16f, 0.06f},
                   Color::white());
    });
    return b.Build();
}

std::shared_ptr<Mesh> BuildTailLamps(const TrainLook& look) {
    MeshBuilder b(look.name + " tail lamps");
    BothSides([&](float side) {
        // The rear end is flat in both kinds of car, so a plain box is enough here, sunk 1 cm into
        // the end.
        b.Box({0.24f, 0.14f, 0.06f}, kRedLamp, {side * 0.8f, 1.4f, Layout::kBodyRear - 0.02f});
    });
    return b.Build();
}

// Black means no glow. Only the emission is set; the parts carry their own paint as vertex
// colours.
std::shared_ptr<Material> MakeMaterial(const std::string& name, const Color& emission = Color::black()) {
    auto material = std::make_shared<Material>(name);
    material->emission = emission;
    return material;
}

}  // namespace

// The look is copied into the member first, and the rest reads that copy, including DriverEye,
// which is called from here.
TrainMeshes::TrainMeshes(const TrainLook& look_) : look(look_) {
    const std::vector<Vector2> half = HalfSection(look);
    const float join = NoseJoin(look, half);
    for (bool is_cab : {true, false}) {
        CarSet& set = is_cab ? cab : trailer;
        // A cab car's saloon begins at the cab's rear wall, a trailer's at the front of the body.
        // This and the windows must be set before the builders below, which read them from the
        // set.
        set.saloon_front = is_cab ? -look.cab_length : Layout::kBodyFront;
        set.windows = WindowSpans(look, is_cab, set.saloon_front, is_cab ? join : Layout::kBodyFront);
        set.body = BuildBody(look, half, is_cab, set, is_cab ? join : Layout::kBodyFront);
        // The trailer gets the nose's join here too, but BuildGlass looks at it only for a cab
        // car.
        set.glass = BuildGlass(look, is_cab, set, join);
        set.interior = BuildInterior(look, set);
        set.interior_lights = BuildInteriorLights(look, set);
    }
    head_lamps = BuildHeadLamps(look);
    tail_lamps = BuildTailLamps(look);
    leaf = BuildLeaf(look);
    // Has to come after the loop, because it reads the cab car's windows.
    cabin = BuildCabin(look, cab, DriverEye());
    // Without one the member is left unset, so users have to allow for that.
    if (look.pantograph) pantograph = BuildPantograph(look);
    gangway = MeshBuilder(look.name + " gangway").Box({1.2f, 2.05f, kGangwayDepth}, look.underframe).Build();
    cabin_exit =
        MeshBuilder(look.name + " cabin exit").Box({0.84f, 1.95f, 0.04f}, look.inside.seat_frame).Build();
    cabin_side_door =
        MeshBuilder(look.name + " cabin door").Box({0.04f, 1.9f, 0.7f}, look.inside.wall).Build();
    // A plate on the ground, a post up to 1 m and a board from 1 to 1.4 m, with the origin at
    // ground level.
    entry_marker = MeshBuilder("cab entry marker")
                       .Box({0.7f, 0.02f, 0.7f}, Color::white(), {0.0f, 0.01f, 0.0f})
                       .Box({0.05f, 1.0f, 0.05f}, Color::white(), {0.0f, 0.5f, 0.0f})
                       .Box({0.4f, 0.4f, 0.03f}, Color::white(), {0.0f, 1.2f, 0.0f})
                       .Build();

    paint = MakeMaterial(look.name + " paint");
    glass = MakeMaterial(look.name + " glass", look.glass_glow);
    // The factor lifts a bright lamp colour above 1, beyond what plain paint can reach.
    head_lamp = MakeMaterial(look.name + " head lamp", Scaled(look.lamp_color, 1.4f));
    tail_lamp = MakeMaterial(look.name + " tail lamp", Scaled(kRedLamp, 1.2f));
    // The saloon and the cab are lit from within, tunnel or not.
    inside = MakeMaterial(look.name + " inside", {0.12f, 0.12f, 0.11f});
    inside_lights = MakeMaterial(look.name + " inside lights", {1.0f, 0.98f, 0.92f});
    cabin_material = MakeMaterial(look.name + " cabin", {0.08f, 0.08f, 0.08f});
    // The free-look camera sits inside the cabin shell.
    cabin_material->doubleSided = true;
    marker = MakeMaterial("cab entry marker", {0.1f, 0.6f, 0.2f});
    marker->color = {0.2f, 0.9f, 0.3f};
}

float TrainMeshes::CabDoor() const {
    // The same value the outline and the pane were built from. It is returned even when the door
    // lies too near the nose to be drawn.
    return CabDoorOf(look);
}

Vector3 TrainMeshes::DriverEye() const {
    // The desk reaches 0.575 back from the front wall, so an eye 0.85 back sits about 0.28 behind
    // its edge.
    return {0.0f, Layout::kFloor + 1.25f, look.CabFront() - 0.85f};
}
