#include "platform/gl/Screenshot.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/gl/GlApi.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace platform {

bool Screenshot::Save(const std::filesystem::path& file, int width, int height) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // RGBA is the one read-back format every GL and GLES driver must offer.
    std::vector<uint8_t> rgba(count * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint8_t> rgb(count * 3);
    for (size_t i = 0; i < count; ++i)
        for (size_t c = 0; c < 3; ++c) rgb[3 * i + c] = rgba[4 * i + c];
    // GL's rows run bottom to top, a PNG's top to bottom.
    stbi_flip_vertically_on_write(1);
    const bool ok = stbi_write_png(file.string().c_str(), width, height, 3, rgb.data(), width * 3) != 0;
    if (!ok) Log::Error("Cannot write the screenshot " + file.string());
    return ok;
}

}  // namespace platform
