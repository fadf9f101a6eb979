# Module helpers: every library of the project has the same shape
#   <dir>/include/   public headers (what callers may include)
#   <dir>/src/       sources and private headers
#   <dir>/tests/     GoogleTest cases, one executable per module
#   <dir>/resources/ files copied into the module's bundle folder
# Sources are globbed so that adding a file needs no edit here.

set(ZV_BUNDLE_ROOT ${CMAKE_BINARY_DIR}/bundles CACHE INTERNAL "")

# zv_bundle(<target> <bundle folder> [DIR <resources folder>] [FILES <files...> INTO <subfolder>])
# The target that copies a bundle's files: every file under DIR to the same place under the bundle
# folder, and the FILES into its INTO subfolder. Each file is copied by a build step of its own,
# when it is newer than its copy: a build after an edit copies what changed, and one without
# edits copies nothing.
function(zv_bundle target destination)
  cmake_parse_arguments(B "" "DIR;INTO" "FILES" ${ARGN})
  set(copies)
  set(sources)
  set(targets)
  if(B_DIR)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS LIST_DIRECTORIES false ${B_DIR}/*)
    foreach(src IN LISTS found)
      file(RELATIVE_PATH relative ${B_DIR} ${src})
      list(APPEND sources ${src})
      list(APPEND targets ${destination}/${relative})
    endforeach()
  endif()
  foreach(src IN LISTS B_FILES)
    get_filename_component(file_name ${src} NAME)
    list(APPEND sources ${src})
    list(APPEND targets ${destination}/${B_INTO}/${file_name})
  endforeach()
  foreach(src copy IN ZIP_LISTS sources targets)
    add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${src} ${copy} DEPENDS ${src} VERBATIM)
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(${target} DEPENDS ${copies})
endfunction()

# Every test executable is labelled "app" (the application, its frameworks and its keyboard
# extension: `ctest -L app`) or "sdk" (the stand-in and its kits); the target zv_app_tests
# builds the first kind only (the race-detector run of scripts/tsan.sh --app).
function(zv_test_label out dir)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${dir})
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
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(ZV_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZV_UNITY_BATCH_SIZE})
  endif()
  # The sanitizer builds compile the test sources themselves with less optimisation (-O0) than
  # the code under test: they are checked as they are, and compile faster.
  if(ZV_TEST_COMPILE_OPTIONS)
    target_compile_options(${target} PRIVATE ${ZV_TEST_COMPILE_OPTIONS})
  endif()
endfunction()

# With ZV_UNITY a library compiles its sources in batches as well, but a library's sources were
# written one translation unit each: cmake/unity_batches.py reads them and groups only sources
# whose file-scope helpers, using-directives and macros cannot meet (a source that defines a
# macro before an #include compiles alone). The grouping is worked out when CMake configures.
function(zv_compile_library_together target)
  if(NOT ZV_UNITY)
    return()
  endif()
  if(NOT ZV_PYTHON)
    # Debian's own interpreter (scripts/setup.sh installs it) before any other on the PATH: it
    # starts in a tenth of the time of a version manager's wrapper, and runs once per library.
    find_program(ZV_PYTHON NAMES python3 HINTS /usr/bin REQUIRED)
  endif()
  get_target_property(srcs ${target} SOURCES)
  get_target_property(src_dir ${target} SOURCE_DIR)
  set(listed)
  foreach(src IN LISTS srcs)
    get_filename_component(path ${src} ABSOLUTE BASE_DIR ${src_dir})
    list(APPEND listed ${path})
  endforeach()
  list(JOIN listed "\n" text)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity_sources.txt)
  set(grouping ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity_batches.txt)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity_regroup.stamp)
  file(WRITE ${list_file} "${text}\n")
  # Beside this file, not under the top-level source folder: the tree may be built as a
  # subdirectory of a larger build.
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/unity_batches.py)
  execute_process(COMMAND ${ZV_PYTHON} ${script} ${ZV_UNITY_BATCH_SIZE} ${list_file} ${grouping} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake/unity_batches.py could not group the sources of ${target}")
  endif()
  file(STRINGS ${grouping} lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9]+) (.+)$")
      set_source_files_properties(${CMAKE_MATCH_2} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${target}_${CMAKE_MATCH_1})
    endif()
  endforeach()
  # An edit can make two sources of a batch collide: the build checks the grouping whenever a
  # source changes and, when it no longer holds, fails once and has CMake group them again.
  if(NOT EXISTS ${stamp})
    file(TOUCH ${stamp})
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${stamp} ${script})
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity_checked
    COMMAND ${ZV_PYTHON} ${script} --check ${ZV_UNITY_BATCH_SIZE} ${list_file} ${grouping} ${stamp}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity_checked
    DEPENDS ${listed} ${script} VERBATIM)
  add_custom_target(${target}_unity_check DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity_checked)
  add_dependencies(${target} ${target}_unity_check)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# zv_add_gtest(<target> [LABEL <label>] [ENVIRONMENT <vars...>] [FILES <count>])
# Registers a test executable with CTest. By default each test case is its own CTest test (as
# `ctest -R Suite.Case` expects). With ZV_TEST_FILES_PER_PROCESS (CI's builds) the executable
# runs instead as a few shards, one process each running a share of its cases (GoogleTest's own
# sharding, so every case runs exactly once): a process under a sanitizer's runtime loads about a
# hundred shared libraries before its first case. FILES, the executable's number of sources,
# gives one shard per ZV_TEST_FILES_PER_PROCESS of them, at least one. A shard prints only its
# failures (--gtest_brief), each under the case's name.
function(zv_add_gtest target)
  cmake_parse_arguments(T "" "LABEL;FILES" "ENVIRONMENT" ${ARGN})
  set(properties)
  if(T_LABEL)
    list(APPEND properties LABELS ${T_LABEL})
  endif()
  if(NOT ZV_TEST_FILES_PER_PROCESS)
    if(T_ENVIRONMENT)
      list(APPEND properties ENVIRONMENT "${T_ENVIRONMENT}")
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120 ${properties})
    return()
  endif()
  if(NOT T_FILES)
    set(T_FILES 1)
  endif()
  math(EXPR shards "(${T_FILES} + ${ZV_TEST_FILES_PER_PROCESS} - 1) / ${ZV_TEST_FILES_PER_PROCESS}")
  math(EXPR last "${shards} - 1")
  set(separator)
  if(T_ENVIRONMENT)
    set(separator ";")
  endif()
  foreach(i RANGE ${last})
    add_test(NAME ${target}.shard${i} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target}.shard${i} PROPERTIES
      ENVIRONMENT "${T_ENVIRONMENT}${separator}GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}"
      TIMEOUT 600 ${properties})
  endforeach()
endfunction()

# The application's own modules (everything under app/) are static libraries, built into the
# executable as a phone builds an app's own modules into its binary: their code is mapped once,
# in one image, with no symbol table or relocations of their own for the loader. The frameworks
# and the sdk stay shared libraries, so their process-wide singletons exist once. A module is
# always linked whole, so a source that only registers a scene at start-up is kept too.
# zv_app_module(<name> [<links...>]) marks a static library as one of them, with what it links;
# zv_app_executable(<target> <links...>) links into an executable, whole and once each, every
# application module among its links and the modules they link in turn (the modules are also
# linked as plain archives, for their usage requirements: members already loaded whole are not
# loaded again, by any linker). Their archives are thin (they name the object files instead of
# holding copies), and such an executable (the application, their tests, benchmarks) keeps its
# debugging sections compressed: each holds its own copy of the modules' code and debugging
# information, which would otherwise take gigabytes of a build folder.
set_property(GLOBAL PROPERTY ZV_APP_MODULES "")
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:--compress-debug-sections=zlib" ZV_HAS_COMPRESS_DEBUG_SECTIONS)
function(zv_app_module name)
  get_property(modules GLOBAL PROPERTY ZV_APP_MODULES)
  set(links)
  foreach(item IN LISTS ARGN)
    if(item IN_LIST modules)
      list(APPEND links ${item})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZV_APP_MODULES ${name})
  set_property(GLOBAL PROPERTY ZV_APP_MODULE_LINKS_${name} ${links})
endfunction()
function(zv_app_executable target)
  get_property(modules GLOBAL PROPERTY ZV_APP_MODULES)
  set(walk)
  foreach(item IN LISTS ARGN)
    if(item IN_LIST modules)
      list(APPEND walk ${item})
    endif()
  endforeach()
  set(whole)
  while(walk)
    list(POP_FRONT walk current)
    if(current IN_LIST whole)
      continue()
    endif()
    list(APPEND whole ${current})
    get_property(links GLOBAL PROPERTY ZV_APP_MODULE_LINKS_${current})
    list(APPEND walk ${links})
  endwhile()
  if(NOT whole)
    return()
  endif()
  set(files)
  foreach(m IN LISTS whole)
    list(APPEND files "$<TARGET_FILE:${m}>")
  endforeach()
  list(JOIN files " " joined)
  target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive ${joined} -Wl,--no-whole-archive")
  if(ZV_HAS_COMPRESS_DEBUG_SECTIONS)
    target_link_options(${target} PRIVATE "LINKER:--compress-debug-sections=zlib")
  endif()
endfunction()

# Every target of the build, folder by folder.
function(zv_all_targets out)
  set(pending ${PROJECT_SOURCE_DIR})
  set(all)
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND all ${targets})
  endwhile()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# zv_link_walk(<out> [THROUGH <types...>] ROOTS <targets...>): the roots and everything they link,
# directly or in turn (LINK_LIBRARIES and INTERFACE_LINK_LIBRARIES, names that are no target
# included). The walk goes on from the roots, and from every target built here of one of the
# THROUGH types (of any type when none is given); imported targets end it.
function(zv_link_walk out)
  cmake_parse_arguments(W "" "" "THROUGH;ROOTS" ${ARGN})
  set(seen)
  set(walk ${W_ROOTS})
  while(walk)
    list(POP_FRONT walk current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(imported ${current} IMPORTED)
    get_target_property(type ${current} TYPE)
    if(imported OR NOT (current IN_LIST W_ROOTS OR NOT W_THROUGH OR type IN_LIST W_THROUGH))
      continue()
    endif()
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${current} LINK_LIBRARIES)
      if(links)
        list(APPEND walk ${links})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND walk ${interface})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# zv_shared_closure(<out> <targets...>): the given targets and every shared library built here
# that they link, directly or through static, object and interface libraries, in turn.
function(zv_shared_closure out)
  zv_link_walk(reached ROOTS ${ARGN})
  set(shared)
  foreach(current IN LISTS reached)
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(imported ${current} IMPORTED)
    get_target_property(type ${current} TYPE)
    if(NOT imported AND (type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY"))
      list(APPEND shared ${current})
    endif()
  endforeach()
  set(${out} ${shared} PARENT_SCOPE)
endfunction()

# The libraries a process loads after it starts (the MODULE libraries, and the shared libraries
# loaded by their file's name: ZV_LOADED_BY_NAME), and every shared library of ours they link.
function(zv_libraries_loaded_later out)
  zv_all_targets(all)
  set(roots)
  foreach(t IN LISTS all)
    get_target_property(type ${t} TYPE)
    get_target_property(by_name ${t} ZV_LOADED_BY_NAME)
    if(type STREQUAL "MODULE_LIBRARY" OR by_name)
      list(APPEND roots ${t})
    endif()
  endforeach()
  zv_shared_closure(closure ${roots})
  set(${out} ${closure} PARENT_SCOPE)
endfunction()

# A static module linked into a shared library would give the process two copies of it (and of
# every registration and singleton it holds): the configure stops when a shared library, or a
# static library linked into one, links an application module or the archive of one of our
# libraries; and when an executable that links one of our libraries into itself
# (zv_static_executable) also links its shared form, or loads a library that links it.
function(zv_check_app_modules_unshared)
  get_property(modules GLOBAL PROPERTY ZV_APP_MODULES)
  get_property(archives GLOBAL PROPERTY ZV_LIBRARY_ARCHIVES)
  list(APPEND modules ${archives})
  zv_all_targets(all)
  set(shared_targets)
  foreach(t IN LISTS all)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
      list(APPEND shared_targets ${t})
    endif()
  endforeach()
  zv_libraries_loaded_later(loaded_later)
  get_property(executables GLOBAL PROPERTY ZV_STATIC_EXECUTABLES)
  foreach(exe IN LISTS executables)
    get_target_property(linked_in ${exe} ZV_LINKED_IN)
    if(NOT linked_in)
      continue()
    endif()
    get_target_property(links ${exe} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(NOT TARGET ${link})
        continue()
      endif()
      zv_shared_closure(closure ${link})
      foreach(lib IN LISTS closure)
        if(lib IN_LIST linked_in)
          message(FATAL_ERROR "The executable ${exe} links ${lib} into itself and also as a shared library (through ${link}): "
                              "the process would hold two copies of it")
        endif()
      endforeach()
    endforeach()
    foreach(lib IN LISTS loaded_later)
      if(lib IN_LIST linked_in)
        message(FATAL_ERROR "The executable ${exe} links ${lib} into itself, but a library the process loads later links it as a "
                            "shared library: the process would hold two copies of it")
      endif()
    endforeach()
  endforeach()
  foreach(t IN LISTS shared_targets)
    zv_link_walk(reached THROUGH STATIC_LIBRARY OBJECT_LIBRARY INTERFACE_LIBRARY ROOTS ${t})
    foreach(link IN LISTS reached)
      if(link IN_LIST modules)
        message(FATAL_ERROR "The shared library ${t} links the application module or archive ${link}, which is static: "
                            "the process would hold two copies of it")
      endif()
    endforeach()
  endforeach()
endfunction()

# The application's and the keyboard's executables link our own libraries (the frameworks and the
# sdk's) into themselves, as their application modules are: the loader neither maps each of them
# nor binds names across them at start-up, and the process holds none of their dirty pages
# (relocated data, bound names, page tables). Each library is compiled once, for its shared
# library; the executable links an archive of those very object files (thin: it names them),
# whole, so that a source that only registers something at start-up is kept. Everything else
# (tests, tools, the local back end) links the shared libraries.
# A library that a part loaded later links (a MODULE library, or a shared one loaded by its
# file's name: ZV_LOADED_BY_NAME), and every library of ours it links in turn, stays shared in
# every process: the part binds to the one copy the process already holds.
# zv_static_executable(<target> [FIRST <libraries...>] LINKS <targets...>) links the executable
# so, once every library is known (zv_link_static_executables, at the end of the configure).
# FIRST: the libraries named first on its link line, where the loader looks names up first
# (a soname as -l:<soname>, or a library of ours, named only when it stays shared).
# ZV_LINK_LIBRARIES_INTO_EXECUTABLES=OFF links such an executable with the shared libraries.
option(ZV_LINK_LIBRARIES_INTO_EXECUTABLES "Link our libraries into the application's and the keyboard's executables" ON)
set_property(GLOBAL PROPERTY ZV_STATIC_EXECUTABLES "")
set_property(GLOBAL PROPERTY ZV_LIBRARY_ARCHIVES "")
function(zv_static_executable target)
  cmake_parse_arguments(S "" "" "FIRST;LINKS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ZV_STATIC_EXECUTABLES ${target})
  set_property(TARGET ${target} PROPERTY ZV_STATIC_LINKS ${S_LINKS})
  set_property(TARGET ${target} PROPERTY ZV_FIRST_LIBRARIES ${S_FIRST})
endfunction()

# The archive of a library's object files (made once, whatever links it).
function(zv_library_archive out lib)
  set(archive ${lib}_archive)
  if(NOT TARGET ${archive})
    add_library(${archive} STATIC $<TARGET_OBJECTS:${lib}>)
    set_target_properties(${archive} PROPERTIES OUTPUT_NAME ${lib} ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/archives)
    # What the library's build needs beside its objects (its bundle, the parts it loads).
    get_target_property(needs ${lib} MANUALLY_ADDED_DEPENDENCIES)
    if(needs)
      add_dependencies(${archive} ${needs})
    endif()
    set_property(GLOBAL APPEND PROPERTY ZV_LIBRARY_ARCHIVES ${archive})
  endif()
  set(${out} ${archive} PARENT_SCOPE)
endfunction()

function(zv_link_static_executables)
  get_property(executables GLOBAL PROPERTY ZV_STATIC_EXECUTABLES)
  get_property(modules GLOBAL PROPERTY ZV_APP_MODULES)
  zv_libraries_loaded_later(stay_shared)
  foreach(exe IN LISTS executables)
    get_target_property(links ${exe} ZV_STATIC_LINKS)
    get_target_property(first ${exe} ZV_FIRST_LIBRARIES)
    # Walk the links: an application module, or a library of ours that nothing loaded later
    # links, is linked in (and what it links is walked in turn); anything else is linked as it is.
    set(linked_in)
    set(plain)
    set(walk ${links})
    set(seen)
    while(walk)
      list(POP_FRONT walk item)
      if(item IN_LIST seen OR item MATCHES "^::@")
        continue()
      endif()
      list(APPEND seen ${item})
      set(into FALSE)
      if(TARGET ${item} AND ZV_LINK_LIBRARIES_INTO_EXECUTABLES)
        get_target_property(ours ${item} ZV_LIBRARY)
        if(item IN_LIST modules OR (ours AND NOT item IN_LIST stay_shared))
          set(into TRUE)
        endif()
      elseif(TARGET ${item} AND item IN_LIST modules)
        set(into TRUE)
      endif()
      if(NOT into)
        list(APPEND plain ${item})
        continue()
      endif()
      list(APPEND linked_in ${item})
      get_target_property(item_links ${item} LINK_LIBRARIES)
      if(item_links)
        list(APPEND walk ${item_links})
      endif()
    endwhile()
    set(archives)
    foreach(lib IN LISTS linked_in)
      zv_library_archive(archive ${lib})
      list(APPEND archives ${archive})
      # What compiling against the library needs (its headers, definitions, options).
      target_include_directories(${exe} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
      target_compile_definitions(${exe} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>)
      target_compile_options(${exe} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_OPTIONS>)
    endforeach()
    set(first_links)
    foreach(name IN LISTS first)
      if(TARGET ${name})
        if(NOT name IN_LIST linked_in)
          list(APPEND first_links "$<TARGET_LINKER_FILE:${name}>")
        endif()
      else()
        list(APPEND first_links ${name})
      endif()
    endforeach()
    if(first_links)
      target_link_options(${exe} BEFORE PRIVATE LINKER:--no-as-needed ${first_links})
    endif()
    if(archives)
      list(JOIN archives "," joined)
      target_link_libraries(${exe} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${joined}>")
    endif()
    target_link_libraries(${exe} PRIVATE ${plain})
    set_property(TARGET ${exe} PROPERTY ZV_LINKED_IN ${linked_in})
    # Each image holds its own copy of the code and debugging information linked into it.
    if(ZV_HAS_COMPRESS_DEBUG_SECTIONS)
      target_link_options(${exe} PRIVATE "LINKER:--compress-debug-sections=zlib")
    endif()
  endforeach()
endfunction()

# zv_module(<name> [DIR <dir>] [LINKS <targets...>] [PRIVATE_LINKS <targets...>]
#           [TEST_LINKS <targets...>] [SOURCES_DIR <subdir>...] [HEADERS_IN_SRC] [APP_MODULE])
# APP_MODULE: one of the application's own modules (static, linked whole, see above).
function(zv_module name)
  cmake_parse_arguments(M "HEADERS_IN_SRC;APP_MODULE" "DIR" "LINKS;PRIVATE_LINKS;TEST_LINKS;SOURCE_DIRS" ${ARGN})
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
  if(M_APP_MODULE)
    add_library(${name} STATIC ${srcs})
    zv_app_module(${name} ${M_LINKS} ${M_PRIVATE_LINKS})
  else()
    add_library(${name} ${srcs})
    # One of our libraries: an executable may link it into itself (zv_static_executable).
    set_property(TARGET ${name} PROPERTY ZV_LIBRARY ON)
  endif()
  zv_compile_library_together(${name})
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
    zv_bundle(${name}_bundle ${ZV_BUNDLE_ROOT}/${name} DIR ${M_DIR}/resources)
    add_dependencies(${name} ${name}_bundle)
  endif()

  if(ZV_BUILD_TESTS)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${M_DIR}/tests/*.cpp ${M_DIR}/*/tests/*.cpp)
    list(REMOVE_DUPLICATES tests)
    if(tests)
      add_executable(${name}_tests ${tests})
      target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_LINKS} sdk_testing GTest::gtest GTest::gmock)
      zv_app_executable(${name}_tests ${name} ${M_TEST_LINKS})
      target_include_directories(${name}_tests PRIVATE ${M_DIR}/src ${M_DIR}/tests)
      # Tests that read the tree's own files (fixtures, catalogues) or start the build's programs
      # find them through sdk/testing/TreePaths.h, so their sources carry no folder of the checkout.
      set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
      zv_compile_together(${name}_tests)
      zv_test_label(label ${M_DIR})
      list(LENGTH tests files)
      zv_add_gtest(${name}_tests LABEL ${label} ENVIRONMENT "ZV_BUNDLE_ROOT=${ZV_BUNDLE_ROOT}" FILES ${files})
      zv_note_test_target(${name}_tests ${label})
    endif()
  endif()
endfunction()
