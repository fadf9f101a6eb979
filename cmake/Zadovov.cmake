# Module helpers: every library of the project has the same shape
#   <dir>/include/   public headers (what callers may include)
#   <dir>/src/       sources and private headers
#   <dir>/tests/     GoogleTest cases, one executable per module
#   <dir>/resources/ files copied into the module's bundle folder
# Sources are globbed so that adding a file needs no edit here.

set(ZV_BUNDLE_ROOT ${CMAKE_BINARY_DIR}/bundles CACHE INTERNAL "")

# Every test executable is labelled "app" (the application, its frameworks and its keyboard
# extension: `ctest -L app`) or "sdk" (the stand-in and its kits); the target zv_app_tests
# builds the first kind only (the race-detector run of scripts/tsan.sh --app).
function(zv_test_label out dir)
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${dir})
  if(relative MATCHES "^(app|frameworks|extensions)(/|$)")
    set(${out} app PARENT_SCOPE)
  else()
    set(${out} sdk PARENT_SCOPE)
  endif()
endfunction()

function(zv_note_test_target target label)
  if(label STREQUAL "app")
    if(NOT TARGET zv_app_tests)
      add_custom_target(zv_app_tests)
    endif()
    add_dependencies(zv_app_tests ${target})
  endif()
endfunction()

# With ZV_UNITY (CI's builds) a test executable compiles its sources a few at a time in one
# translation unit: the test framework's and the modules' headers are read once per batch instead
# of once per file. Test files therefore keep their file-scope helpers in a namespace named after
# the file (e.g. `lists_test` in ListsTest.cpp), so two files' fakes never meet.
function(zv_compile_together target)
  # A test declared in the file's namespace derives from a fixture in that file's anonymous
  # namespace; the file's own namespace already keeps the two apart from every other file.
  # GCC's "may be used uninitialized" fires falsely on results held in variants once a batch
  # inlines one file's fixtures into another's tests; the libraries keep the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage -Wno-maybe-uninitialized)
  endif()
  if(ZV_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZV_UNITY_BATCH_SIZE})
  endif()
endfunction()

# zv_module(<name> [DIR <dir>] [LINKS <targets...>] [PRIVATE_LINKS <targets...>]
#           [TEST_LINKS <targets...>] [SOURCES_DIR <subdir>...] [HEADERS_IN_SRC])
function(zv_module name)
  cmake_parse_arguments(M "HEADERS_IN_SRC" "DIR" "LINKS;PRIVATE_LINKS;TEST_LINKS;SOURCE_DIRS" ${ARGN})
  if(NOT M_DIR)
    set(M_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(NOT M_SOURCE_DIRS)
    set(M_SOURCE_DIRS src)
  endif()
  set(srcs)
  foreach(d IN LISTS M_SOURCE_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${M_DIR}/${d}/*.cpp ${M_DIR}/${d}/*.c)
    list(APPEND srcs ${found})
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  if(NOT srcs)
    # Said, not silent: a module without sources links as an empty library.
    message(WARNING "${name} has no sources in ${M_DIR} (${M_SOURCE_DIRS}): it is built as an empty library")
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_module.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// The module has no sources yet.\n")
    endif()
    set(srcs ${stub})
  endif()
  add_library(${name} ${srcs})
  set(public_includes)
  if(EXISTS ${M_DIR}/include)
    list(APPEND public_includes ${M_DIR}/include)
  endif()
  if(M_HEADERS_IN_SRC)
    foreach(d IN LISTS M_SOURCE_DIRS)
      list(APPEND public_includes ${M_DIR}/${d})
    endforeach()
  endif()
  target_include_directories(${name} PUBLIC ${public_includes} PRIVATE ${M_DIR}/src)
  target_link_libraries(${name} PUBLIC ${M_LINKS} PRIVATE ${M_PRIVATE_LINKS})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
  target_compile_definitions(${name} PRIVATE ZV_MODULE_NAME="${name}")

  # The module's bundle: its resources folder copied under bundles/<name>.
  if(EXISTS ${M_DIR}/resources)
    add_custom_target(${name}_bundle
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${M_DIR}/resources ${ZV_BUNDLE_ROOT}/${name}
      COMMENT "Bundle ${name}")
    add_dependencies(${name} ${name}_bundle)
  endif()

  if(ZV_BUILD_TESTS)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${M_DIR}/tests/*.cpp ${M_DIR}/*/tests/*.cpp)
    list(REMOVE_DUPLICATES tests)
    if(tests)
      add_executable(${name}_tests ${tests})
      target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_LINKS} sdk_testing GTest::gtest GTest::gmock)
      target_include_directories(${name}_tests PRIVATE ${M_DIR}/src ${M_DIR}/tests)
      # Tests that read the tree's own files (fixtures, catalogues) or start the build's programs
      # find them through sdk/testing/TreePaths.h, so their sources carry no folder of the checkout.
      set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
      zv_compile_together(${name}_tests)
      zv_test_label(label ${M_DIR})
      gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "ZV_BUNDLE_ROOT=${ZV_BUNDLE_ROOT}" TIMEOUT 120 LABELS ${label})
      zv_note_test_target(${name}_tests ${label})
    endif()
  endif()
endfunction()
