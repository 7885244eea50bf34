/*
 * Log capture, frame stepping and object lookup for tests that run a world. WorldTest declares its
 * log before its world, so lines written while the world is destroyed are still captured.
 */
#include "support/WorldFixture.h"

#include <cmath>

LogCapture::LogCapture() {
    previous_ = platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
        lines_.push_back({level, std::string(line)});
    });
}

LogCapture::~LogCapture() {
    platform::Log::SetSink(std::move(previous_));
}

int LogCapture::Count(platform::LogLevel level, const std::string& fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

bool LogCapture::Contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void WorldTest::StepSeconds(double seconds) {
    // Rounds up to whole frames; the 1e-9 keeps a quotient such as 5.0000000001, a rounding error
    // above 5, from costing a sixth frame.
    int frames = static_cast<int>(std::ceil(seconds / world.time().fixed_delta_time - 1e-9));
    Step(frames);
}

platform::GameObject* ObjectAt(const platform::World& world, std::string_view path) {
    const size_t slash = path.find('/');
    for (platform::GameObject* root : world.RootObjects()) {
        if (root->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return root;
        platform::Transform* found = root->transform()->Find(path.substr(slash + 1));
        // The first root with a matching name decides; later roots of the same name aren't
        // searched.
        return found ? found->gameObject() : nullptr;
    }
    return nullptr;
}
