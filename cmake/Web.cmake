# What the engine layer builds on in the browser (configured by web.sh through emcmake). SQLite and
# Bullet come from build/web/deps, which web.sh builds from Debian's sources; header-only libraries
# come from a folder of links to just them, since all of /usr/include would shadow emscripten's libc
# headers.
set(METRO_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web/deps" CACHE PATH "SQLite, Bullet and header links built by web.sh")

# -fexceptions: the engine reports load failures by exception. -mtail-call: routines resuming
# other routines must not grow the wasm stack once the optimiser is on. Clang, unlike gcc, warns
# of private fields that scenes keep only as data they were given.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine -Wno-unused-private-field)
add_link_options(-fexceptions -mtail-call)

add_library(metro_web_deps INTERFACE)
target_include_directories(metro_web_deps SYSTEM INTERFACE
  ${CMAKE_SOURCE_DIR}/cmake/web ${METRO_WEB_DEPS}/include ${METRO_WEB_DEPS}/include/bullet
  ${METRO_WEB_DEPS}/headers)
target_link_libraries(metro_web_deps INTERFACE
  ${METRO_WEB_DEPS}/lib/libBulletCollision.a ${METRO_WEB_DEPS}/lib/libLinearMath.a
  ${METRO_WEB_DEPS}/lib/libsqlite3.a)

# Emscripten's JavaScript optimiser (at -O1 and above) needs Debian's node modules.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# What the browser app links for its page: WebGL 2, Emscripten's OpenAL, the lasting file system
# for saves, and the assets and interface fonts preloaded into the page's file system (at /assets
# and /fonts). The page itself is web/index.html (Emscripten's generated one is not used: its
# minifier fails at -O2 in this version).
set(METRO_WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where the DejaVu fonts for the page come from")
add_library(metro_web_page INTERFACE)
target_link_options(metro_web_page INTERFACE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1 -lopenal -lidbfs.js -sFORCE_FILESYSTEM=1
  -sALLOW_MEMORY_GROWTH=1
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${METRO_WEB_FONT_DIR}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${METRO_WEB_FONT_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
