#include "platform/core/EchoedText.h"

namespace platform {

namespace {

// The length of the UTF-8 sequence starting at text[i], or 0 when it is not one.
size_t SequenceLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return 0;
    return length;
}

bool IsControl(std::string_view letter) {
    const auto first = static_cast<unsigned char>(letter[0]);
    if (letter.size() == 1) return first < 0x20 || first == 0x7f;
    // U+0080 to U+009F: 0xC2 0x80..0x9F; terminals read U+009B as the start of an escape.
    return letter.size() == 2 && first == 0xc2 && static_cast<unsigned char>(letter[1]) < 0xa0;
}

}  // namespace

std::string EchoedText::Printable(std::string_view text, size_t limit) {
    std::string out;
    size_t letters = 0;
    size_t i = 0;
    for (; i < text.size() && letters < limit; ++letters) {
        const size_t length = SequenceLength(text, i);
        if (length == 0 || IsControl(text.substr(i, length)))
            out += '?';
        else
            out.append(text.substr(i, length));
        i += length == 0 ? 1 : length;
    }
    if (i < text.size()) out += "...";
    return out;
}

std::string EchoedText::Quoted(std::string_view text, size_t limit) {
    return '"' + Printable(text, limit) + '"';
}

}  // namespace platform
