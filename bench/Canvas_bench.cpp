// Walking the interface the way the window renderer does every frame: the root canvases back to
// front, then each one's graphics with their canvas groups, over a scene of track furniture.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/World.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

constexpr int kWidgets = 300;

// A HUD, a popup layer and an ad layer: 300 widgets in panels of ten, every third panel faded by a
// canvas group, each widget an image with a label on it every other time.
struct Interface {
    World world;

    explicit Interface(int scene_objects) {
        for (int i = 0; i < scene_objects; ++i) {
            GameObject* piece = GameObject::Create("Piece");
            piece->AddComponent<MeshFilter>();
            piece->AddComponent<MeshRenderer>();
        }
        const struct {
            const char* name;
            int order;
            int widgets;
        } layers[] = {{"Hud", 0, 200}, {"Popups", 10, 60}, {"Ads", 20, kWidgets - 260}};
        int made = 0;
        for (const auto& layer : layers) {
            GameObject* canvas = Node(layer.name, nullptr);
            canvas->AddComponent<Canvas>()->sortingOrder = layer.order;
            GameObject* panel = nullptr;
            for (int i = 0; i < layer.widgets; ++i, ++made) {
                if (i % 10 == 0) {
                    panel = Node("Panel" + std::to_string(i / 10), canvas);
                    if (i % 30 == 0) panel->AddComponent<CanvasGroup>()->alpha = 0.8f;
                }
                GameObject* widget = Node("Widget" + std::to_string(i), panel);
                widget->AddComponent<Image>();
                if (made % 2 == 0) Node("Label", widget)->AddComponent<Text>()->text = "42 km/h";
            }
        }
    }

    static GameObject* Node(const std::string& name, GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent ? parent->transform() : nullptr);
        object->AddComponent<RectTransform>();
        return object;
    }
};

void BM_VisitInterface300(benchmark::State& state) {
    Interface ui(static_cast<int>(state.range(0)));
    float opacity = 0.0f;
    // Captures one reference, as UiRenderer's visitor does, so std::function keeps it inline.
    const Canvas::GraphicVisitor visit = [&opacity](Graphic&, const CanvasGroup::Effect& effect) {
        opacity += effect.alpha;
    };
    for (auto _ : state) {
        for (const Canvas* canvas : Canvas::RootCanvasesBackToFront(ui.world)) canvas->VisitGraphics(visit);
        benchmark::DoNotOptimize(opacity);
    }
    state.SetItemsProcessed(state.iterations() * (kWidgets + kWidgets / 2));
}
// Without a scene, and over the 2 000 pieces of a stretch of line.
BENCHMARK(BM_VisitInterface300)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
