#pragma once
#include <string>

namespace platform {

// Hands facts from the app to the page's scripts (a browser test reads them there).
class WebPage {
public:
    WebPage() = delete;

    // Appends the JSON value json to the page's list Module[list], made on first use.
    static void Post(const char* list, const std::string& json);
};

}  // namespace platform
