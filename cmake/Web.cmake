# What the engine layer builds on in the browser (configured by web.sh through emcmake). SQLite and
# Bullet come from build/web/deps, which web.sh builds from Debian's sources; header-only libraries
# come from a folder of links to just them, since all of /usr/include would shadow emscripten's libc
# headers.
set(METRO_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web/deps" CACHE PATH "SQLite, Bullet and header links built by web.sh")

# -fexceptions: the engine reports load failures by exception. -mtail-call: routines resuming
# other routines must not grow the wasm stack once the optimiser is on.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

add_library(metro_web_deps INTERFACE)
target_include_directories(metro_web_deps SYSTEM INTERFACE
  ${CMAKE_SOURCE_DIR}/cmake/web ${METRO_WEB_DEPS}/include ${METRO_WEB_DEPS}/include/bullet
  ${METRO_WEB_DEPS}/headers)
target_link_libraries(metro_web_deps INTERFACE
  ${METRO_WEB_DEPS}/lib/libBulletCollision.a ${METRO_WEB_DEPS}/lib/libLinearMath.a
  ${METRO_WEB_DEPS}/lib/libsqlite3.a)
