#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/WindowApp.h"

// The command line of the game window.
struct AppOptions {
    // --demo LINE[:MISSION]: the driver bot drives that line (mission 0, free ride, when left out).
    struct Demo {
        int line = 1;
        int mission = 0;
    };

    platform::WindowApp::Options app;
    std::string data_dir;          // --data-dir; empty: the user's data folder
    std::optional<uint32_t> seed;  // --seed
    std::string scene;             // --scene; empty: the game's first scene
    std::optional<Demo> demo;
    // --view MOUNT: the camera mount the run switches to once it is under way (0 the driving view,
    // 1 the free cabin view).
    std::optional<int> view;
    // --on-foot: the driver gets out at the first stop that offers it (a free ride's platform).
    bool on_foot = false;
    // --volume V: the sound volume from 0 to 1, kept as the setting "volume" for later starts.
    std::optional<double> volume;
    // --click PATH, repeatable: presses the buttons at these object paths in turn, each as soon as it
    // is shown and pressable (screenshots of panels that open from a button).
    std::vector<std::string> clicks;

    // False with a message in `error` for an unknown flag or a bad value.
    static bool Parse(int argc, char** argv, AppOptions& out, std::string& error);
    static const char* Usage();
};
