// The layers, held by a table: which folder may include which, and which folders may reach the
// window, GPU, sound, browser and download libraries. Quoted and angle includes are read alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/prefs/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// A folder of the tree as the layers see it; the longest matching prefix decides.
struct Layer {
    const char* name;
    const char* prefix;
};
const std::vector<Layer> kLayers = {
    {"engine", "src/platform/"},
    {"gl", "src/platform/gl/"},
    {"al", "src/platform/al/"},
    {"sdl", "src/platform/sdl/"},
    {"web", "src/platform/web/"},
    {"curl", "src/platform/curl/"},
    {"game", "src/"},
    {"apps", "apps/"},
    {"tests", "tests/"},
    {"render tests", "tests/render/"},
    {"bench", "bench/"},
};

// The libraries only a backend folder may include, by the start of the header's name.
struct Library {
    const char* owner;
    std::regex header;
};
const std::vector<Library> kLibraries = {
    {"gl", std::regex(R"(^(GL/|GLES|EGL/|epoxy/))")},
    {"al", std::regex(R"(^AL/)")},
    {"sdl", std::regex(R"(^SDL)")},
    {"web", std::regex(R"(^emscripten)")},
    {"curl", std::regex(R"(^curl/)")},
};

// One row per layer: the layers its files may include. Arrows point down only: the engine knows no
// game code and no backend (it learns of one through a callback the app installs); game code sees the
// engine's public headers only; the apps put the backends together.
struct Rule {
    const char* layer;
    std::vector<std::string> may_include;
};
const std::vector<Rule> kRules = {
    {"engine", {"engine"}},
    {"gl", {"engine", "gl"}},
    {"al", {"engine", "al"}},
    {"sdl", {"engine", "sdl", "gl", "al"}},
    {"web", {"engine", "web", "gl", "al"}},
    {"curl", {"engine", "curl"}},
    {"game", {"engine", "game"}},
    {"apps", {"engine", "game", "apps", "gl", "al", "sdl", "web", "curl"}},
    // The download tests run the real transport against a local server.
    {"tests", {"engine", "game", "tests", "curl"}},
    {"render tests", {"engine", "game", "tests", "render tests", "gl", "al", "sdl", "web"}},
    {"bench", {"engine", "game", "bench"}},
};

const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");

std::string LayerOf(const std::string& relative) {
    const Layer* best = nullptr;
    for (const Layer& layer : kLayers) {
        const std::string prefix = layer.prefix;
        if (relative.rfind(prefix, 0) == 0 && (!best || prefix.size() > std::string(best->prefix).size()))
            best = &layer;
    }
    return best ? best->name : "";
}

const Rule* RuleOf(const std::string& layer) {
    for (const Rule& rule : kRules)
        if (layer == rule.layer) return &rule;
    return nullptr;
}

bool Allowed(const std::string& from, const std::string& to) {
    const Rule* rule = RuleOf(from);
    if (!rule) return true;
    for (const std::string& layer : rule->may_include)
        if (layer == to) return true;
    return false;
}

// The file an include names in the tree: next to the including file (quoted only), then under the
// include folders src/ and tests/. Empty for a header from outside the tree.
std::string Resolve(const fs::path& root, const fs::path& file, bool quoted, const std::string& name) {
    std::vector<fs::path> candidates;
    if (quoted) candidates.push_back(file.parent_path() / name);
    candidates.push_back(root / "src" / name);
    candidates.push_back(root / "tests" / name);
    for (const fs::path& candidate : candidates)
        if (fs::exists(candidate)) return fs::relative(candidate, root).generic_string();
    return {};
}

// Why including `name` from `relative` breaks a layer; empty when it does not.
std::string Breach(const fs::path& root, const fs::path& file, const std::string& relative, bool quoted,
                   const std::string& name) {
    const std::string from = LayerOf(relative);
    for (const Library& library : kLibraries)
        if (std::regex_search(name, library.header) && from != library.owner)
            return "only " + std::string(library.owner) + " reaches that library";
    const std::string target = Resolve(root, file, quoted, name);
    if (target.empty()) return {};
    const std::string to = LayerOf(target);
    if (!Allowed(from, to)) return from + " may not include " + to;
    return {};
}

// Every include in the tree under `root` (src, apps, tests, bench) that breaks a layer, as
// "file:line: include (why)".
std::vector<std::string> LayerBreaches(const fs::path& root) {
    std::vector<std::string> breaches;
    for (const char* top : {"src", "apps", "tests", "bench"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& file = entry.path();
            if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp"))
                continue;
            const std::string relative = fs::relative(file, root).generic_string();
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, kInclude)) continue;
                const std::string why = Breach(root, file, relative, m[1] == "\"", m[2]);
                if (!why.empty())
                    breaches.push_back(relative + ":" + std::to_string(number) + ": " + m[2].str() + " (" +
                                       why + ")");
            }
        }
    }
    return breaches;
}

// One small tree: `line` is written into `file`, and `breach` says whether the scan should report
// it. `name` becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct TreeCase {
    const char* name;
    const char* file;
    const char* line;
    bool breach;
};

class LayerCheck : public ::testing::TestWithParam<TreeCase> {};

// A small tree with a header in each layer, and one file with the include under test planted in it.
TEST_P(LayerCheck, FlagsExactlyTheIncludesThatCrossALayer) {
    const TreeCase& c = GetParam();
    platform::prefs_test::ScratchDir dir;
    const fs::path root = dir.Path();
    for (const char* header :
         {"src/driving/Train.h", "src/platform/core/World.h", "src/platform/core/Local.h",
          "src/platform/gl/Renderer.h", "src/platform/al/AlAudio.h", "src/platform/sdl/Window.h",
          "src/platform/web/WebApp.h", "src/platform/curl/CurlTransport.h", "tests/support/WorldFixture.h",
          "bench/BenchScene.h"}) {
        fs::create_directories((root / header).parent_path());
        std::ofstream(root / header) << "#pragma once\n";
    }
    fs::create_directories((root / c.file).parent_path());
    std::ofstream(root / c.file) << "// a file\n" << c.line << "\n";
    const std::vector<std::string> breaches = LayerBreaches(root);
    std::string listed;
    for (const std::string& b : breaches) listed += "\n  " + b;
    EXPECT_EQ(!breaches.empty(), c.breach) << c.file << ": " << c.line << listed;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerCheck,
    ::testing::Values(
        // engine
        TreeCase{"EngineIncludesGame", "src/platform/core/Loop.cpp", "#include \"driving/Train.h\"", true},
        TreeCase{"EngineIncludesGameRelatively", "src/platform/core/Loop.cpp",
                 "#include \"../../driving/Train.h\"", true},
        TreeCase{"EngineIncludesGameAngled", "src/platform/core/Loop.cpp", "#include <driving/Train.h>",
                 true},
        TreeCase{"EngineIncludesABackend", "src/platform/prefs/SqlitePrefs.cpp",
                 "#include \"platform/web/WebApp.h\"", true},
        TreeCase{"EngineIncludesCurl", "src/platform/net/Web.cpp", "#include <curl/curl.h>", true},
        TreeCase{"EngineIncludesGl", "src/platform/render/Mesh.h", "#include <epoxy/gl.h>", true},
        TreeCase{"EngineIncludesEngine", "src/platform/core/Loop.cpp", "#include \"platform/core/World.h\"",
                 false},
        TreeCase{"EngineIncludesItsNeighbour", "src/platform/core/Loop.cpp", "#include \"Local.h\"", false},
        // backends
        TreeCase{"GlIncludesGl", "src/platform/gl/Renderer.cpp", "#include <epoxy/gl.h>", false},
        TreeCase{"GlIncludesAl", "src/platform/gl/Renderer.cpp", "#include <AL/al.h>", true},
        TreeCase{"GlIncludesTheWindow", "src/platform/gl/Renderer.cpp", "#include \"platform/sdl/Window.h\"",
                 true},
        TreeCase{"AlIncludesAl", "src/platform/al/AlAudio.cpp", "#include <AL/al.h>", false},
        TreeCase{"AlIncludesSdl", "src/platform/al/AlAudio.cpp", "#include \"SDL.h\"", true},
        TreeCase{"SdlIncludesSdlAndTheRenderer", "src/platform/sdl/Window.cpp",
                 "#include <SDL.h>\n"
                 "#include \"platform/gl/Renderer.h\"",
                 false},
        TreeCase{"SdlIncludesTheBrowser", "src/platform/sdl/Window.cpp", "#include \"platform/web/WebApp.h\"",
                 true},
        TreeCase{"WebIncludesEmscripten", "src/platform/web/WebApp.cpp", "#include <emscripten.h>", false},
        TreeCase{"WebIncludesCurl", "src/platform/web/WebApp.cpp", "#include <curl/curl.h>", true},
        TreeCase{"CurlIncludesCurl", "src/platform/curl/CurlTransport.cpp", "#include <curl/curl.h>", false},
        TreeCase{"CurlIncludesTheRenderer", "src/platform/curl/CurlTransport.cpp",
                 "#include \"platform/gl/Renderer.h\"", true},
        // game
        TreeCase{"GameIncludesEngine", "src/driving/Train.cpp", "#include \"platform/core/World.h\"", false},
        TreeCase{"GameIncludesSdl", "src/driving/Train.cpp", "#include <SDL.h>", true},
        TreeCase{"GameIncludesCurl", "src/services/Downloads.cpp", "#include <curl/curl.h>", true},
        TreeCase{"GameIncludesTheWindow", "src/driving/Train.cpp", "#include \"platform/sdl/Window.h\"",
                 true},
        TreeCase{"GameIncludesTheRendererAngled", "src/content/Scene.cpp",
                 "#include <platform/gl/Renderer.h>", true},
        TreeCase{"GameIncludesTheTransport", "src/sim/Runner.cpp",
                 "#include \"platform/curl/CurlTransport.h\"", true},
        TreeCase{"GameIncludesTests", "src/sim/Runner.cpp", "#include \"support/WorldFixture.h\"", true},
        // apps, tests and benchmarks
        TreeCase{"AppIncludesBackends", "apps/metro/main.cpp",
                 "#include \"platform/sdl/Window.h\"\n"
                 "#include \"platform/al/AlAudio.h\"",
                 false},
        TreeCase{"AppIncludesAl", "apps/metro/main.cpp", "  #  include <AL/al.h>", true},
        TreeCase{"TestIncludesSdl", "tests/render/Window_test.cpp", "#include <SDL2/SDL.h>", true},
        TreeCase{"TestIncludesTheTransport", "tests/net/Web_test.cpp",
                 "#include \"platform/curl/CurlTransport.h\"", false},
        TreeCase{"TestIncludesTheRenderer", "tests/content/Scene_test.cpp",
                 "#include \"platform/gl/Renderer.h\"", true},
        TreeCase{"RenderTestIncludesTheRenderer", "tests/render/unit/Scene_test.cpp",
                 "#include \"platform/gl/Renderer.h\"", false},
        TreeCase{"BenchIncludesTheWindow", "bench/Frame_bench.cpp", "#include \"platform/sdl/Window.h\"",
                 true},
        TreeCase{"BenchIncludesItsNeighbour", "bench/Frame_bench.cpp", "#include \"BenchScene.h\"", false},
        TreeCase{"StandardHeader", "src/driving/Train.cpp", "#include <algorithm>", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Layers, HoldInTheTree) {
    const char* source = std::getenv("METRO_SOURCE_DIR");
    // Fatal, because building a path from a null pointer below would be undefined.
    ASSERT_NE(source, nullptr) << "METRO_SOURCE_DIR is not set";
    const std::vector<std::string> breaches = LayerBreaches(source);
    // All breaches are gathered into one message, so a single run shows the full list.
    std::string listed;
    for (const std::string& b : breaches) listed += "\n  " + b;
    EXPECT_TRUE(breaches.empty()) << "includes that cross a layer:" << listed;
}

}  // namespace
