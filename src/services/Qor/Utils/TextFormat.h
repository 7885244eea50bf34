#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace Qor::Utils {

// Fills the numbered places of a text that the scene supplies ("TODAY YOU HAVE WON {0}!"): each
// "{N}" becomes the N-th argument. A place without an argument, and any other brace, stays as it is,
// so a mistyped text shows the mistake instead of losing words.
class TextFormat {
public:
    TextFormat() = delete;

    static std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);
};

}  // namespace Qor::Utils
