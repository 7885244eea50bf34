#pragma once

namespace platform {

// The two weights of the interface font.
enum class FontFace { Regular, Bold };

}  // namespace platform
