#pragma once

// A small scene that shows what the renderer draws, for looking at the window and for the render
// tests until the game's own scenes exist: "Showcase" has a platform, a signal, a tunnel with its
// lamps, glass, rain, fog, a station board and a driving interface; "ShowcaseLabel" has only the
// showcase's text panel, for comparing text drawn alone with text drawn over everything else.
class ShowcaseScene {
public:
    static constexpr const char* kName = "Showcase";
    static constexpr const char* kLabelName = "ShowcaseLabel";

    static void Register();
};
