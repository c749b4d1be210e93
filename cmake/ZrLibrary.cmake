# zr_library(NAME <target> DEPS <targets...> [RESOURCES <folder>])
# One library per folder from the .cpp files in it (new files are picked up at build time).
# RESOURCES names a folder below resources/ whose window definitions (.ui) and resource
# files (.qrc) the library compiles.
function(zr_library)
  cmake_parse_arguments(ARG "" "NAME;RESOURCES" "DEPS;SUBDIRS" ${ARGN})
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub ${ARG_SUBDIRS})
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp)
  endforeach()
  if(ARG_RESOURCES)
    set(resource_dir ${PROJECT_SOURCE_DIR}/resources/${ARG_RESOURCES})
    list(APPEND patterns ${resource_dir}/*.ui ${resource_dir}/*.qrc)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${ARG_NAME} STATIC ${sources} ${headers})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  set_target_properties(${ARG_NAME} PROPERTIES LINKER_LANGUAGE CXX)
  if(ARG_RESOURCES)
    set_target_properties(${ARG_NAME} PROPERTIES AUTOUIC ON AUTORCC ON
                                                 AUTOUIC_SEARCH_PATHS ${resource_dir})
  endif()
endfunction()

# zr_tests(NAME <target> DIR <folder> DEPS <targets...>)
# One test program per tests/ folder; every TEST is its own ctest test.
function(zr_tests)
  cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} zr_testsupport GTest::gtest GTest::gmock)
  gtest_discover_tests(${ARG_NAME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60
    # The test main() sets the offscreen platform; the folders come in as compile definitions.
    PROPERTIES TIMEOUT 300 SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()
