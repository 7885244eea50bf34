#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/World.h"

// Captures every log line while alive (and restores the previous sink afterwards).
class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    const std::vector<Line>& lines() const { return lines_; }
    // Lines at `level` containing `fragment`.
    int Count(platform::LogLevel level, const std::string& fragment = "") const;
    bool Contains(const std::string& fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    platform::Log::Sink previous_;
};

// The object at `path` ("Root/Child/Grandchild") among the world's roots, shown or not; nullptr when
// there is none.
platform::GameObject* ObjectAt(const platform::World& world, std::string_view path);

// A fresh, current World per test with the log captured; Step() runs headless frames.
class WorldTest : public ::testing::Test {
protected:
    void Step(int frames = 1) { platform::Loop::RunHeadless(world, frames); }
    // Runs headless frames covering `seconds` of real time.
    void StepSeconds(double seconds);

    LogCapture log;
    platform::World world;
};
