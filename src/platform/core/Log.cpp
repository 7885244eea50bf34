/*
 * Routes each log line to one destination: the current world's sink, else the process sink, else
 * plain output. The level shortcuts funnel into Write, which passes lines no sink took to
 * ToOutput, where the text is formatted. The world is looked up again for each line, so output
 * follows whichever world is current at that moment.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

#include "platform/core/World.h"

namespace platform {
namespace {
Log::Sink& CurrentSink() {
    // Process-wide, as the log is: installed by tests and the apps before any run starts.
    static Log::Sink sink;
    return sink;
}
LogLevel& QuietBelow() {
    // Process-wide: set once by the app.
    static LogLevel level = LogLevel::Info;
    return level;
}

struct WorldLog {
    explicit WorldLog(World&) {}
    Log::Sink sink;
    Log::Output output;
};

// Null when no world is current; callers then fall back to the process-wide settings.
WorldLog* CurrentWorldLog() {
    const World* world = World::CurrentOrNull();
    return world ? world->FindService<WorldLog>() : nullptr;
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Debug(std::string_view line) { Write(LogLevel::Debug, line); }
void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    if (const WorldLog* world = CurrentWorldLog(); world && world->sink) {
        world->sink(level, line);
        return;
    }
    if (const Sink& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    // Relies on LogLevel's order: at the initial Info, Debug is dropped and Info itself passes.
    if (level < QuietBelow()) return;
    ToOutput(level, line);
}

// A sink may call this without re-entering itself, as it would through Write.
void Log::ToOutput(LogLevel level, std::string_view line) {
    if (const WorldLog* world = CurrentWorldLog(); world && world->output) {
        std::string text = "[";
        text.append(ToString(level)).append("] ").append(line).append("\n");
        world->output(text);
        return;
    }
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(line.size()), line.data());
}

const Log::Sink& Log::GetSink() {
    return CurrentSink();
}

Log::Sink Log::SetWorldSink(Sink sink) {
    return std::exchange(World::CurrentService<WorldLog>().sink, std::move(sink));
}

void Log::SetWorldOutput(Output output) {
    World::CurrentService<WorldLog>().output = std::move(output);
}

Log::Sink Log::SetSink(Sink sink) {
    // A moved-from std::function has unspecified content, so the assignment below must follow.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetQuietBelow(LogLevel level) { QuietBelow() = level; }

std::string Log::Excerpt(std::string_view text, std::size_t max) {
    if (text.size() <= max) return std::string(text);
    // text[cut] is in range because size exceeds max. With max 80 and a two-byte letter at bytes
    // 79 and 80, cut backs up to 79; the length marker comes on top of max.
    std::size_t cut = max;
    // Never split a UTF-8 sequence: back up over continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace platform
