#pragma once
#include <string>

namespace platform {

// The page around the game: facts handed to its scripts (a browser test reads them there), and
// links opened beside it.
class WebPage {
public:
    WebPage() = delete;

    // Appends the JSON value json to the page's list Module[list], made on first use.
    static void Post(const char* list, const std::string& json);
    // Sets Module[name] to a yes or no.
    static void SetFlag(const char* name, bool value);
    // Opens url in a new tab that gets no handle on the game's page (the app's URL opener).
    static void OpenUrl(const std::string& url);
};

}  // namespace platform
