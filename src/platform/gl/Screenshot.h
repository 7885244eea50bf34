#pragma once
#include <filesystem>

namespace platform {

// Saves what was drawn into the bound read framebuffer as an RGB PNG, top row first.
class Screenshot {
public:
    // False, after an error line, when the file cannot be written.
    static bool Save(const std::filesystem::path& file, int width, int height);
};

}  // namespace platform
