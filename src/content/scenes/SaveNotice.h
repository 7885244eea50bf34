#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/WorldField.h"

namespace platform {
class Canvas;
class GameObject;
class Text;
}  // namespace platform

// Tells the player, for as long as it is true, that progress is not reaching the disk (the settings file
// cannot be used, another copy of the game holds the data folder, saves are being refused), and for a
// few seconds once it does again; and, until tapped, that a damaged settings file was put aside and
// where. It is a band along the top of the screen on a layer of its own, over every panel; while it
// shows, the scene's canvas keeps out of it (Canvas::reservedTop), so it covers nothing of the scene
// and nothing covers it, at any window size.
class SaveNotice : public platform::Component {
public:
    static constexpr const char* kName = "SaveNotice";
    // In the notice layer's own canvas units.
    static constexpr float kBandHeight = 56.0f;
    static constexpr float kAgainSeconds = 4.0f;
    // Over every other layer of the interface.
    static constexpr int kLayer = 100;

    // The notice over the scene canvas `scene`, which it keeps clear of its band.
    static SaveNotice* Build(platform::Canvas& scene);

    platform::GameObject* band = nullptr;
    platform::Text* label = nullptr;
    platform::Ref<platform::Canvas> scene;

    void Update() override;
    // The band's tap: the report of a damaged file has been read.
    void Dismiss();

private:
    struct Told {
        std::string text;
        bool good_news = false;
    };
    Told Message(float now);
    void KeepSceneClear(bool shown);

    // The run's, as its store is: a scene load neither repeats nor drops what is being told.
    struct Telling {
        explicit Telling(platform::World&) {}
        bool failing = false;
        float again_until = -1.0f;
        std::string damage_read;
    };
    static constexpr platform::WorldField<Telling, &Telling::failing> failing_{};
    static constexpr platform::WorldField<Telling, &Telling::again_until> again_until_{};
    static constexpr platform::WorldField<Telling, &Telling::damage_read> damage_read_{};
};
