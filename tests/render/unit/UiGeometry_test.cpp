// Interface quads: fills cut images, groups fade them, text becomes letters, sprites pick shapes.
#include "platform/gl/UiGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FontFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// Feeds images and texts to one UiGeometry and inspects the vertices and batches it collects.
// Every accepted image adds a quad of four vertices and every visible letter one more, all
// appended to the same lists until Clear, so positions in the vertex list follow the order of the
// calls. Vertices carry what the shaders need: position, colour, shape number, parameter and fill.
// Batches group neighbouring quads that one program can draw. The font layout comes from the base
// fixture and is shared with the geometry object.
class UiGeometryTest : public FontTest {
protected:
    // Each call makes a new game object, so settings on one widget cannot leak into another.
    template <class T>
    T* Widget() {
        return GameObject::Create("widget")->AddComponent<T>();
    }
    // 2 pixels per unit, moved to (100, 50).
    static glm::mat3 ToScreen() {
        glm::mat3 m(2.0f);
        // glm stores columns, so this is the translation. Replacing the whole column also resets
        // the corner element, which the line above set to 2, back to 1.
        m[2] = glm::vec3(100.0f, 50.0f, 1.0f);
        return m;
    }

    World world;
    UiGeometry geometry{layout};
    // Centred on the origin, so cuts from opposite sides give mirrored numbers that are easy to
    // check.
    const Rect rect{-50.0f, -10.0f, 100.0f, 20.0f};
};

TEST_F(UiGeometryTest, APlainImageIsOneQuadMappedToTheScreen) {
    auto* image = Widget<Image>();
    image->color = Color(1.0f, 0.5f, 0.0f, 0.8f);
    geometry.AddImage(*image, ToScreen(), rect, 0.5f);
    ASSERT_EQ(geometry.quadCount(), 1u);
    const std::vector<UiVertex>& v = geometry.vertices();
    // Corner 0 is the lower left: -50 * 2 + 100 = 0 and -10 * 2 + 50 = 30. Corner 3 is the
    // opposite one: 50 * 2 + 100 = 200 and 10 * 2 + 50 = 70.
    EXPECT_FLOAT_EQ(v[0].x, 0.0f);
    EXPECT_FLOAT_EQ(v[0].y, 30.0f);
    EXPECT_FLOAT_EQ(v[3].x, 200.0f);
    EXPECT_FLOAT_EQ(v[3].y, 70.0f);
    EXPECT_FLOAT_EQ(v[0].a, 0.4f) << "colour alpha times the groups' alpha";
    // The quad is 200 wide on the screen, but the vertex keeps the untransformed 100, so a corner
    // radius given in canvas units scales with the rest.
    EXPECT_FLOAT_EQ(v[0].width, 100.0f) << "shapes measure in canvas units";
    // -1 stands for no radial fill; zero and above are left for radial ones.
    EXPECT_FLOAT_EQ(v[0].fill_mode, -1.0f);
}

TEST_F(UiGeometryTest, HorizontalAndVerticalFillsCutTheQuadFromTheirOrigin) {
    auto* image = Widget<Image>();
    image->type = Image::Type::Filled;
    image->SetFillAmount(0.25f);
    geometry.AddImage(*image, glm::mat3(1.0f), rect, 1.0f);
    // The same image is changed and added again. Its settings are read during AddImage, so the
    // quads already stored keep theirs.
    image->fillOrigin = 1;
    geometry.AddImage(*image, glm::mat3(1.0f), rect, 1.0f);
    image->fillMethod = Image::FillMethod::Vertical;
    image->fillOrigin = 0;
    geometry.AddImage(*image, glm::mat3(1.0f), rect, 1.0f);
    ASSERT_EQ(geometry.quadCount(), 3u);
    const std::vector<UiVertex>& v = geometry.vertices();
    // From the left: a quarter of the width, the shape's coordinates cut alike.
    EXPECT_FLOAT_EQ(v[0].x, -50.0f);
    // A quarter of 100 units is 25, so the cut edge lies at -50 + 25 = -25 and u stops at 0.25
    // instead of being squeezed from 0 to 1.
    EXPECT_FLOAT_EQ(v[1].x, -25.0f);
    EXPECT_FLOAT_EQ(v[1].u, 0.25f);
    // From the right.
    EXPECT_FLOAT_EQ(v[4].x, 25.0f);
    // The kept part runs from u 0.75 to 1, so the shape looks covered up, not shrunk.
    EXPECT_FLOAT_EQ(v[4].u, 0.75f);
    EXPECT_FLOAT_EQ(v[5].x, 50.0f);
    // From the bottom.
    EXPECT_FLOAT_EQ(v[8].y, -10.0f);
    // Corner 2 of the third quad is an upper one: a quarter of the height of 20 is 5, and -10 + 5
    // = -5.
    EXPECT_FLOAT_EQ(v[10].y, -5.0f);
    EXPECT_FLOAT_EQ(v[10].v, 0.25f);
}

TEST_F(UiGeometryTest, RadialFillsGoToTheShaderAndEmptyOnesDrawNothing) {
    auto* image = Widget<Image>();
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = 2;
    image->fillClockwise = false;
    image->SetFillAmount(0.6f);
    geometry.AddImage(*image, glm::mat3(1.0f), rect, 1.0f);
    ASSERT_EQ(geometry.quadCount(), 1u);
    // A sweep around the centre cannot be made by moving the quad's edges, so the amount travels
    // in the vertices.
    EXPECT_FLOAT_EQ(geometry.vertices()[0].fill, 0.6f);
    EXPECT_FLOAT_EQ(geometry.vertices()[0].fill_mode, 2.0f);

    // The two conditions are tried one at a time: first no fill at full alpha, then a full fill at
    // zero alpha. The count must stay at the one quad from before.
    image->SetFillAmount(0.0f);
    geometry.AddImage(*image, glm::mat3(1.0f), rect, 1.0f);
    image->SetFillAmount(1.0f);
    geometry.AddImage(*image, glm::mat3(1.0f), rect, 0.0f);
    EXPECT_EQ(geometry.quadCount(), 1u) << "an empty fill and a faded-out group draw nothing";
}

TEST_F(UiGeometryTest, SpriteNamesPickShapesAndUnknownNamesWarnOnce) {
    std::vector<std::string> warnings;
    // The sink writes into a local vector through a reference, so it must be taken out again
    // before this test returns.
    const Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    auto* image = Widget<Image>();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "ring:5-gradient";
    image->sprite = sprite;
    geometry.AddImage(*image, glm::mat3(1.0f), rect, 1.0f);
    // This reference points into the vertex list, so it is used up before the next AddImage, which
    // may move the storage.
    const UiVertex& v = geometry.vertices()[0];
    // One float carries both facts: the kind's number, with kGradient added when the suffix is
    // present.
    EXPECT_FLOAT_EQ(v.shape, static_cast<float>(SpriteShape::Kind::Ring) + UiVertex::kGradient);
    EXPECT_FLOAT_EQ(v.param, 5.0f);

    auto unknown = std::make_shared<Sprite>();
    unknown->name = "careful_driver";
    image->sprite = unknown;
    for (int i = 0; i < 3; ++i) geometry.AddImage(*image, glm::mat3(1.0f), rect, 1.0f);
    // The old sink goes back before the assertions, because a failing ASSERT returns at once and
    // would leave a sink writing to a destroyed vector.
    Log::SetSink(previous);
    EXPECT_EQ(geometry.vertices().back().shape, static_cast<float>(SpriteShape::Kind::Rect));
    // The unknown sprite was added three times, as it would be over three frames, yet only the
    // first may log. The ring sprite must not have warned either.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("careful_driver"), std::string::npos);
}

TEST_F(UiGeometryTest, TextBecomesLettersInsideItsRectangle) {
    auto* text = Widget<Text>();
    text->text = "12 km/h";
    text->fontSize = 16;
    text->alignment = TextAnchor::MiddleCenter;
    geometry.AddText(*text, glm::mat3(1.0f), rect, 1.0f);
    // Seven characters, one of them a space that draws nothing.
    EXPECT_EQ(geometry.quadCount(), 6u);
    for (const UiVertex& v : geometry.vertices()) {
        EXPECT_FLOAT_EQ(v.shape, UiVertex::kLetter);
        EXPECT_GE(v.x, rect.x);
        EXPECT_LE(v.x, rect.x + rect.width);
        EXPECT_GE(v.y, rect.y - 1.0f);
        EXPECT_LE(v.y, rect.y + rect.height + 1.0f);
    }

    // Without this the first pass's letters would stay in the list and take part in the search for
    // the highest vertex.
    geometry.Clear();
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 4;
    // The limits are wide enough that the rectangle, not the range, decides the size; fontSize
    // stays at 16 and must no longer matter.
    text->resizeTextMaxSize = 200;
    geometry.AddText(*text, glm::mat3(1.0f), rect, 1.0f);
    float top = -1e9f;
    for (const UiVertex& v : geometry.vertices()) top = std::max(top, v.y);
    // The rectangle spans -10 to 10, so the highest letter edge has to pass 5.
    EXPECT_GT(top, rect.y + rect.height * 0.75f) << "best fit grows the letters to the box";

    geometry.Clear();
    text->text.clear();
    geometry.AddText(*text, glm::mat3(1.0f), rect, 1.0f);
    EXPECT_EQ(geometry.quadCount(), 0u);
}

}  // namespace

namespace {

// The pixels are left unset, since the tests look only at coordinates and at which texture a batch
// names.
std::shared_ptr<const Sprite> PictureSprite(int width, int height, Rect area = {}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture2D>(width, height, Texture2D::Format::RGB24);
    sprite->rect = area;
    return sprite;
}

TEST_F(UiGeometryTest, PicturesSampleTheirSpritesAreaTopRowFirst) {
    auto* image = Widget<Image>();
    image->sprite = PictureSprite(200, 100, {50.0f, 25.0f, 100.0f, 50.0f});
    geometry.AddImage(*image, glm::mat3(1.0f), rect, 1.0f);
    const std::vector<UiVertex>& v = geometry.vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].shape, UiVertex::kPicture);
    // Columns 50 to 150 of 200 give u 0.25 to 0.75, and rows 25 to 75 of 100 give the same range
    // for v.
    EXPECT_FLOAT_EQ(v[0].u, 0.25f);
    // Picture rows run downwards while the quad's y runs upwards, so v is flipped: without that,
    // pictures would appear upside down.
    EXPECT_FLOAT_EQ(v[0].v, 0.75f) << "the lower-left corner shows the area's bottom row";
    EXPECT_FLOAT_EQ(v[3].u, 0.75f);
    EXPECT_FLOAT_EQ(v[3].v, 0.25f);
}

// Runs of quads that one program draws become one batch; a new picture, or a quad needing another
// program, starts the next.
TEST_F(UiGeometryTest, BatchesFollowRunsOfOneShadingAndEachPictureGetsItsOwn) {
    auto* shape = Widget<Image>();
    auto* first = Widget<Image>();
    first->sprite = PictureSprite(4, 4);
    auto* second = Widget<Image>();
    second->sprite = PictureSprite(4, 4);
    // The plain shape returns at the end on purpose. It must open a new batch and not join the
    // first, because moving it forward would change what is drawn over what.
    for (Image* image : {shape, shape, first, first, second, shape})
        geometry.AddImage(*image, glm::mat3(1.0f), rect, 1.0f);
    auto* label = Widget<Text>();
    label->text = "OK";
    label->fontSize = 16;
    geometry.AddText(*label, glm::mat3(1.0f), rect, 1.0f);

    using S = UiGeometry::Shading;
    // The two pictures share a program but not a texture, so they are split. The label adds two
    // letters, quads 6 and 7.
    const struct {
        size_t first_quad, quads;
        S shading;
        const Image* picture;
    } expected[] = {{0, 2, S::kBoxes, nullptr},
                    {2, 2, S::kPicture, first},
                    {4, 1, S::kPicture, second},
                    {5, 1, S::kBoxes, nullptr},
                    {6, 2, S::kLetters, nullptr}};
    const auto& batches = geometry.batches();
    // The loop indexes the expected table by batch number, so a wrong count has to end the test
    // here.
    ASSERT_EQ(batches.size(), std::size(expected));
    for (size_t i = 0; i < batches.size(); ++i) {
        EXPECT_EQ(batches[i].first_quad, expected[i].first_quad) << "batch " << i;
        EXPECT_EQ(batches[i].quads, expected[i].quads) << "batch " << i;
        EXPECT_EQ(batches[i].shading, expected[i].shading) << "batch " << i;
        // Batches are told apart by texture, not by widget or sprite. Box and letter batches hold
        // none, and the check on the table entry avoids following its null image.
        EXPECT_EQ(batches[i].picture, expected[i].picture ? expected[i].picture->sprite->texture : nullptr)
            << "batch " << i;
    }
    geometry.Clear();
    EXPECT_TRUE(geometry.batches().empty());
}

// The cheap programs take only what they can draw: a shape they lack would come out as a box.
TEST_F(UiGeometryTest, EachSpriteShapeGetsAProgramThatDrawsIt) {
    using S = UiGeometry::Shading;
    // "rounded" shows that the fill counts as well as the shape: it is a cheap box until a radial
    // fill is asked for, which moves it to the general program.
    const struct {
        const char* sprite;
        bool radial_fill;
        S shading;
    } cases[] = {
        {"rect", false, S::kBoxes},    {"rounded:8", false, S::kBoxes}, {"pill-gradient", false, S::kBoxes},
        {"frame:3", false, S::kBoxes}, {"glow:20", false, S::kBoxes},   {"rounded", true, S::kAny},
        {"circle", false, S::kAny},    {"ring:5", false, S::kAny},      {"dial", false, S::kAny},
        {"needle", false, S::kAny},    {"triangle", false, S::kAny},    {"star-gradient", false, S::kAny},
        {"coin", false, S::kAny}};
    for (const auto& c : cases) {
        // A fresh image for each case, or the radial fill set for one would carry over to those
        // after it.
        auto* image = Widget<Image>();
        auto sprite = std::make_shared<Sprite>();
        sprite->name = c.sprite;
        image->sprite = sprite;
        if (c.radial_fill) {
            image->type = Image::Type::Filled;
            image->fillMethod = Image::FillMethod::Radial360;
            image->SetFillAmount(0.5f);
        }
        // Clearing first makes batch 0 belong to this case; otherwise neighbours with the same
        // shading would merge and hide a wrong choice.
        geometry.Clear();
        geometry.AddImage(*image, glm::mat3(1.0f), rect, 1.0f);
        ASSERT_EQ(geometry.batches().size(), 1u) << c.sprite;
        EXPECT_EQ(geometry.batches()[0].shading, c.shading)
            << c.sprite << (c.radial_fill ? ", filled radially" : "");
    }
}

}  // namespace
