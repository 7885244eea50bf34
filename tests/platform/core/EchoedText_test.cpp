// Outside text shown in a message: one line, no terminal codes, a bounded length.
#include "platform/core/EchoedText.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(EchoedText, ControlCharactersAndBrokenBytesBecomeQuestionMarks) {
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain", "gold", "gold"},
        {"newline and tab", "a\nb\tc\r", "a?b?c?"},
        {"terminal escape", "\x1b[2Jred", "?[2Jred"},
        {"delete", "a\x7f", "a?"},
        {"C1 escape U+009B", "a\xc2\x9b" "31m", "a?31m"},
        {"letters of other scripts", "Кунцевская ü", "Кунцевская ü"},
        {"a lone continuation byte", "a\x80z", "a?z"},
        {"a sequence cut short", "z\xd0", "z?"},
        {"a zero byte", std::string("a\0b", 3), "a?b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EchoedText::Printable(c.text), c.shown);
    }
}

TEST(EchoedText, LongTextIsCutAtWholeLetters) {
    EXPECT_EQ(EchoedText::Printable(std::string(100 * 1024, 'k'), 8), "kkkkkkkk...");
    EXPECT_EQ(EchoedText::Printable("abc", 3), "abc");
    // Eight letters of two bytes each: the cut never splits one.
    EXPECT_EQ(EchoedText::Printable("ЖЖЖЖЖЖЖЖЖЖ", 8), "ЖЖЖЖЖЖЖЖ...");
    EXPECT_EQ(EchoedText::Printable(std::string(1000, 'x')).size(), EchoedText::kDefaultLimit + 3);
    EXPECT_EQ(EchoedText::Quoted("a\nb"), "\"a?b\"");
}

}  // namespace
}  // namespace platform
