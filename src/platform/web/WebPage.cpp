/*
 * Passes values to the page's JavaScript as C string pointers, which each script block decodes
 * before the call returns.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

namespace platform {

void WebPage::Post(const char* list, const std::string& json) {
    // JSON.parse throws on malformed text, so json must be one complete value.
    EM_ASM(
        {
            var name = UTF8ToString($0);
            (Module[name] = Module[name] || []).push(JSON.parse(UTF8ToString($1)));
        },
        list, json.c_str());
}

void WebPage::SetFlag(const char* name, bool value) {
    EM_ASM(Module[UTF8ToString($0)] = !!$1, name, value);
}

void WebPage::OpenUrl(const std::string& url) {
    EM_ASM(window.open(UTF8ToString($0), "_blank", "noopener"), url.c_str());
}

}  // namespace platform
