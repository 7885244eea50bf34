/*
 * Copies a pattern in one left-to-right pass, swapping each numbered place for its argument.
 * Inserted text is not scanned again, so an argument that itself contains "{0}" comes out
 * literally.
 */
#include "services/Qor/Utils/TextFormat.h"

#include <cstddef>

namespace Qor::Utils {

std::string TextFormat::Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size();) {
        const size_t close = pattern[i] == '{' ? pattern.find('}', i + 1) : std::string_view::npos;
        const std::string_view digits =
            close == std::string_view::npos ? std::string_view() : pattern.substr(i + 1, close - i - 1);
        size_t index = 0;
        // At most three digits count as a number, so "{0000}" stays as text. For other contents
        // index may wrap, but it is unsigned and is read only when numeric holds.
        bool numeric = !digits.empty() && digits.size() < 4;
        for (char c : digits) {
            numeric = numeric && c >= '0' && c <= '9';
            index = index * 10 + static_cast<size_t>(c - '0');
        }
        if (numeric && index < args.size()) {
            out += *(args.begin() + index);
            i = close + 1;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

}  // namespace Qor::Utils
