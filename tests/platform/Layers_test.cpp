// The layers hold by check: the engine layer never includes game code, and only the platform's
// window and renderer folders include SDL, GL, AL or Emscripten headers.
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

// The folders that may talk to the window system, the GPU and the sound device.
const std::vector<std::string> kBackendFolders = {"src/platform/sdl/", "src/platform/gl/", "src/platform/al/",
                                                  "src/platform/web/"};
const std::regex kBackendHeader(R"(^(SDL|GL/|GLES|EGL/|epoxy/|AL/|emscripten))");
// Group 1 is the opening delimiter, which tells the two kinds of include apart, and group 2 is the
// name. Only blanks may come before the #, so includes inside string literals, like those in the
// cases below, are not picked up when this file itself is scanned.
const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");

// With a start position of 0, rfind can match only at index 0, so the rest of the text is not
// searched.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Expects a path relative to the root with forward slashes. The trailing slash in each folder
// keeps a sibling such as src/platform/glow/ from matching src/platform/gl/.
bool InBackend(const std::string& relative) {
    for (const std::string& folder : kBackendFolders)
        if (StartsWith(relative, folder)) return true;
    return false;
}

// Where a quoted include lands: next to the including file first, then under src/.
std::string ResolveQuoted(const fs::path& root, const fs::path& file, const std::string& name) {
    // fs::relative also resolves the dots: "../../driving/Train.h" seen from src/platform/core/
    // becomes src/driving/Train.h, so a relative path cannot hide which layer it lands in.
    if (fs::exists(file.parent_path() / name))
        return fs::relative(file.parent_path() / name, root).generic_string();
    if (fs::exists(root / "src" / name)) return "src/" + name;
    // Empty means that the header was found in neither place; the caller does not count that as a
    // breach.
    return {};
}

// Every include in the tree under `root` (src, apps, tests, bench) that breaks a layer, as
// "file:line: include".
std::vector<std::string> LayerBreaches(const fs::path& root) {
    std::vector<std::string> breaches;
    for (const char* top : {"src", "apps", "tests", "bench"}) {
        // The iterator would throw on a folder that does not exist, and the small trees built by
        // the cases below lack most of these.
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& file = entry.path();
            if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp"))
                continue;
            // generic_string gives forward slashes on all platforms, which the prefix checks
            // depend on.
            const std::string relative = fs::relative(file, root).generic_string();
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, kInclude)) continue;
                const std::string name = m[2];
                bool breach = false;
                if (m[1] == "<") {
                    // Angle-bracket includes are checked in all the scanned folders, so tests and
                    // apps are held to this rule as well as the engine.
                    breach = std::regex_search(name, kBackendHeader) && !InBackend(relative);
                } else if (StartsWith(relative, "src/platform/")) {
                    // Quoted includes matter only for files of the engine layer. From
                    // src/platform/core/Loop.cpp, "driving/Train.h" resolves to
                    // src/driving/Train.h, which is outside src/platform/ and so a breach.
                    const std::string target = ResolveQuoted(root, file, name);
                    breach = !target.empty() && !StartsWith(target, "src/platform/");
                }
                if (breach) breaches.push_back(relative + ":" + std::to_string(number) + ": " + name);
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

TEST_P(LayerCheck, FlagsExactlyTheIncludesThatCrossALayer) {
    const TreeCase& c = GetParam();
    platform::prefs_test::ScratchDir dir;
    const fs::path root = dir.Path();
    // These headers must really exist, since a quoted include is judged by the file it resolves
    // to. Local.h lies beside Loop.cpp to exercise the lookup next to the including file.
    for (const char* header :
         {"src/driving/Train.h", "src/platform/core/World.h", "src/platform/core/Local.h"}) {
        fs::create_directories((root / header).parent_path());
        // The temporary stream closes at the end of the statement, so the contents are on disk
        // before the scan reads them.
        std::ofstream(root / header) << "#pragma once\n";
    }
    fs::create_directories((root / c.file).parent_path());
    std::ofstream(root / c.file) << "// a file\n" << c.line << "\n";
    const std::vector<std::string> breaches = LayerBreaches(root);
    EXPECT_EQ(!breaches.empty(), c.breach) << c.file << ": " << c.line;
}

// Several cases come in pairs, with the same header allowed in its backend folder and refused
// elsewhere, so a rule that is too strict fails as surely as one that is too loose.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerCheck,
    ::testing::Values(
        TreeCase{"PlatformIncludesGame", "src/platform/core/Loop.cpp", "#include \"driving/Train.h\"", true},
        TreeCase{"PlatformIncludesGameRelatively", "src/platform/core/Loop.cpp",
                 "#include \"../../driving/Train.h\"", true},
        TreeCase{"PlatformIncludesPlatform", "src/platform/core/Loop.cpp",
                 "#include \"platform/core/World.h\"", false},
        TreeCase{"PlatformIncludesItsNeighbour", "src/platform/core/Loop.cpp", "#include \"Local.h\"", false},
        TreeCase{"GameIncludesPlatform", "src/driving/Train.cpp", "#include \"platform/core/World.h\"",
                 false},
        TreeCase{"GameIncludesSdl", "src/driving/Train.cpp", "#include <SDL.h>", true},
        TreeCase{"EngineIncludesGl", "src/platform/render/Mesh.h", "#include <epoxy/gl.h>", true},
        TreeCase{"AppIncludesAl", "apps/metro/main.cpp", "  #  include <AL/al.h>", true},
        TreeCase{"TestIncludesSdl", "tests/render/Window_test.cpp", "#include <SDL2/SDL.h>", true},
        TreeCase{"SdlFolderIncludesSdl", "src/platform/sdl/Window.cpp", "#include <SDL.h>", false},
        TreeCase{"AlFolderIncludesAl", "src/platform/al/AlAudio.h", "#include <AL/al.h>", false},
        TreeCase{"GlFolderIncludesGl", "src/platform/gl/Renderer.cpp", "#include <epoxy/gl.h>", false},
        TreeCase{"WebFolderIncludesEmscripten", "src/platform/web/Main.cpp", "#include <emscripten.h>",
                 false},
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
