/*
 * Builds PNG files in memory with stb_image_write, whose functions are compiled into this file
 * with internal linkage so that they can't clash with another copy in the program.
 */
#include "support/TestPictures.h"

#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {

// Appends, because the writer may deliver the file in several pieces.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::string MakePng(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(width) * height * 3);
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b});
    std::string file;
    // The last argument is the row stride in bytes; rows are packed without padding.
    stbi_write_png_to_func(Append, &file, width, height, 3, pixels.data(), width * 3);
    return file;
}
