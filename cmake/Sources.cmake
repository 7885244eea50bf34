# metro_collect(<var> <dir> [EXCLUDE <dir>...])
# Every .cpp below <dir>, minus the excluded folders: new classes join their target by
# being placed in the right folder.
function(metro_collect var dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER found EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${ex}/")
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()
