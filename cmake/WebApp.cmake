# The browser app: the shared OpenGL renderer and OpenAL sound over the page's own window, input and
# frame loop (src/platform/web), and the `metro-web` program whose script, module and preloaded data
# web.sh serves beside its page.
metro_collect(PLATFORM_GL_SOURCES src/platform/gl)
add_library(metro_platform_gl STATIC ${PLATFORM_GL_SOURCES})
target_link_libraries(metro_platform_gl PUBLIC metro_platform)
# The page preloads the interface fonts there.
target_compile_definitions(metro_platform_gl PRIVATE METRO_FONT_DIR="/fonts")

metro_collect(PLATFORM_AL_SOURCES src/platform/al)
add_library(metro_platform_al STATIC ${PLATFORM_AL_SOURCES})
target_link_libraries(metro_platform_al PUBLIC metro_platform)

# WebStorage is part of the engine layer (the settings store writes through it).
metro_collect(PLATFORM_WEB_SOURCES src/platform/web)
list(FILTER PLATFORM_WEB_SOURCES EXCLUDE REGEX "/WebStorage\\.cpp$")
add_library(metro_platform_web STATIC ${PLATFORM_WEB_SOURCES})
target_link_libraries(metro_platform_web PUBLIC metro_platform_gl metro_platform_al)

file(GLOB_RECURSE METRO_WEB_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/apps/metro-web/*.cpp)
add_executable(metro-web ${METRO_WEB_APP_SOURCES})
set_target_properties(metro-web PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_libraries(metro-web PRIVATE metro_game metro_platform_web metro_web_page)
