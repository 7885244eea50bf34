#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Debug: a developer's trace of what the game did (a prize drawn, coins added); kept out of the
// window's log unless asked for, and seen by every sink.
enum class LogLevel { Debug, Info, Warning, Error };

// The engine log, process-wide. Game diagnostics ("STOPPED", "GENERATE", ...) are plain lines here;
// they carry no behaviour. A line written while a world is current goes to that world's sink if it
// has one (the simulator's recorder reads the run's lines); otherwise to the installed sink (tests
// capture lines), otherwise to stderr, or to the world's output where it has one (a batch of runs
// keeps each run's lines with the run).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    // Takes a whole formatted line, "[warning] ...\n", as stderr would get it.
    using Output = std::function<void(std::string_view text)>;

    static void Debug(std::string_view line);
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Replaces the process's sink and returns the previous one (an empty sink means stderr).
    static Sink SetSink(Sink sink);
    static const Sink& GetSink();
    // Replaces the current world's sink and returns the previous one.
    static Sink SetWorldSink(Sink sink);
    // Lines below this level are dropped (stderr only; a sink sees everything); Info unless set.
    static void SetQuietBelow(LogLevel level);
    // Where the current world's lines go instead of stderr; empty: stderr.
    static void SetWorldOutput(Output output);
    // Writes the line where stderr's lines go (the world's output, or stderr), past every sink and
    // filter: for a sink that passes lines on.
    static void ToOutput(LogLevel level, std::string_view line);

    // Outside text (a stored value, a file's line) as a log line may quote it: at most max bytes, cut on
    // a character boundary and marked with the length it had, so a huge or hostile value cannot flood
    // the log.
    static std::string Excerpt(std::string_view text, std::size_t max = kExcerptBytes);
    static constexpr std::size_t kExcerptBytes = 80;
};

const char* ToString(LogLevel level);

}  // namespace platform
