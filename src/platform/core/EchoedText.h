#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Outside text (a scenario's key, a refused link, a name from a file) put into a message or a log
// line, where it must not break the line, move the terminal's cursor or fill the screen.
class EchoedText {
public:
    static constexpr size_t kDefaultLimit = 200;

    EchoedText() = delete;

    // At most `limit` characters of `text`, each control character (C0, DEL, C1) and each byte that is
    // not UTF-8 shown as '?', and "..." after a cut; a letter's bytes are never split.
    static std::string Printable(std::string_view text, size_t limit = kDefaultLimit);
    // Printable(text) between double quotes.
    static std::string Quoted(std::string_view text, size_t limit = kDefaultLimit);
};

}  // namespace platform
