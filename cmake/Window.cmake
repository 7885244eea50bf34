# The window app: the OpenGL renderer, the SDL2 window, input and sound over it (the only code that
# touches them), the `metro` executable, and the render tests that drive the built game through its window.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)

metro_collect(PLATFORM_GL_SOURCES src/platform/gl)
add_library(metro_platform_gl STATIC ${PLATFORM_GL_SOURCES})
target_link_libraries(metro_platform_gl PUBLIC metro_platform PkgConfig::EPOXY)
# Where the interface font is looked for when METRO_FONT_DIR is not set.
target_compile_definitions(metro_platform_gl PRIVATE METRO_FONT_DIR="/usr/share/fonts/truetype/dejavu")

metro_collect(PLATFORM_AL_SOURCES src/platform/al)
add_library(metro_platform_al STATIC ${PLATFORM_AL_SOURCES})
target_link_libraries(metro_platform_al PUBLIC metro_platform PkgConfig::OPENAL)

metro_collect(PLATFORM_SDL_SOURCES src/platform/sdl)
add_library(metro_platform_sdl STATIC ${PLATFORM_SDL_SOURCES})
target_link_libraries(metro_platform_sdl PUBLIC metro_platform_gl metro_platform_al PkgConfig::SDL2)

file(GLOB_RECURSE METRO_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/apps/metro/*.cpp)
add_executable(metro ${METRO_APP_SOURCES})
target_link_libraries(metro PRIVATE metro_game metro_platform_sdl metro_platform_curl)

if(METRO_BUILD_TESTS AND EXISTS ${CMAKE_SOURCE_DIR}/tests/render)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)

  if(METRO_SANITIZE)
    # A test that opens a window keeps its address and undefined-behaviour checks, but not the leak
    # check: what leaks is all system libraries (libdbus, Mesa) that SDL has unloaded by exit, so no
    # suppression can name them. Appended, so the suite's other sanitizer options still hold.
    set(window_test_properties ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0")
  endif()

  # Backend parts that need no window (text layout, interface quads, sprite shapes, light choice,
  # culling, key map), the game's command line, and the mesh programs, built in a hidden window.
  file(GLOB RENDER_UNIT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/render/unit/*_test.cpp)
  if(RENDER_UNIT_SOURCES)
    # The browser's key names are plain code, checked here against the desktop's.
    add_executable(render_unit_tests ${RENDER_UNIT_SOURCES} ${CMAKE_SOURCE_DIR}/apps/metro/AppOptions.cpp
                                     ${CMAKE_SOURCE_DIR}/src/platform/web/WebKeyMap.cpp)
    target_link_libraries(render_unit_tests PRIVATE metro_platform_sdl GTest::gtest_main)
    target_include_directories(render_unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/apps/metro)
    # Those that open a window do it in the test process, so they get what the screenshot tests get.
    set(window_tests "Contexts/MeshProgramsTest.*")
    gtest_discover_tests(render_unit_tests
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      TEST_FILTER "-${window_tests}"
      PROPERTIES LABELS render
      DISCOVERY_TIMEOUT 60)
    gtest_discover_tests(render_unit_tests
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      TEST_FILTER "${window_tests}"
      PROPERTIES LABELS render ${window_test_properties}
      DISCOVERY_TIMEOUT 60)
  endif()

  # The OpenAL output, recorded through OpenAL Soft's wave-file driver. Its own process: OpenAL Soft
  # reads its settings once, on first use.
  file(GLOB RENDER_AUDIO_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/render/audio/*_test.cpp)
  if(RENDER_AUDIO_SOURCES)
    add_executable(render_audio_tests ${RENDER_AUDIO_SOURCES})
    target_link_libraries(render_audio_tests PRIVATE metro_platform_sdl metro_game GTest::gtest_main)
    target_include_directories(render_audio_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    gtest_discover_tests(render_audio_tests
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      PROPERTIES LABELS render
      DISCOVERY_TIMEOUT 60)
  endif()

  # Screenshots of the built game, checked pixel by pixel. The program exits with 77 when no
  # display can be had (no X server, no xvfb-run, no off-screen GL), which CTest reports as skipped.
  file(GLOB RENDER_SHOT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/render/screenshot/*.cpp)
  if(RENDER_SHOT_SOURCES)
    add_executable(render_screenshot_tests ${RENDER_SHOT_SOURCES})
    target_link_libraries(render_screenshot_tests PRIVATE GTest::gtest)
    target_include_directories(render_screenshot_tests PRIVATE ${CMAKE_SOURCE_DIR}/apps/metro
                                                               ${CMAKE_SOURCE_DIR}/src)
    target_compile_definitions(render_screenshot_tests PRIVATE METRO_BINARY="$<TARGET_FILE:metro>"
                                                               METRO_SIM_BINARY="$<TARGET_FILE:metro-sim>")
    add_dependencies(render_screenshot_tests metro metro-sim)
    foreach(group Showcase Label Scale Game DemoViews StopMarker Departure DailyRewardShot RewardWheelShot MenuShot Gles)
      add_test(NAME render.${group} COMMAND render_screenshot_tests --gtest_filter=${group}*)
      # One at a time: parallel xvfb-run -a can race for a display number, and the groups share
      # screenshot files.
      set_tests_properties(render.${group} PROPERTIES
        LABELS render
        ENVIRONMENT METRO_LOOPBACK_ONLY=1
        RESOURCE_LOCK metro_render_display
        SKIP_RETURN_CODE 77
        TIMEOUT 300)
      if(window_test_properties)
        set_tests_properties(render.${group} PROPERTIES ${window_test_properties})
      endif()
    endforeach()
  endif()
endif()
