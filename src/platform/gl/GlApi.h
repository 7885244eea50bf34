#pragma once
// The one way into the GL API: epoxy on the desktop (it resolves GL 3.3 core or GLES 3.0 entry points
// for whichever context the window made), the browser's WebGL2 as GLES 3.0 under Emscripten. The
// renderer calls only what both offer.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace platform {

// True on a desktop GL context, false on GLES / WebGL2: the shader language line follows it.
inline bool GlIsDesktop() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

}  // namespace platform
