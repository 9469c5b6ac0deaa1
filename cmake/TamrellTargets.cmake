# Helpers that keep every folder's CMakeLists to a line or two.

# tamrell_library(<name> [DEPS <targets>...])
# A library of every .cpp in the calling folder (not its sub-folders):
# static, or shared in the sanitizer build (TAMRELL_LIBRARY_TYPE).
# Sub-folders that are libraries of their own have their own CMakeLists.
function(tamrell_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
    endforeach()
    if(sources)
        add_library(${name} ${TAMRELL_LIBRARY_TYPE} ${sources})
        set(scope PUBLIC)
    else()
        # A folder whose code is headers only (or not written yet).
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
    if(ARG_DEPS)
        target_link_libraries(${name} ${scope} ${ARG_DEPS})
    endif()
endfunction()

# tamrell_tests(<name> DEPS <targets>... [WINDOW [NO_WINDOW_MANAGER]] [SLOW])
# One test program of every .cpp in the calling folder, run through CTest.
# WINDOW marks tests that open windows; they are labelled "window" and each
# runs under an X server of its own with a window manager on it
# (tests/support/run_with_window_manager), as on the user's desktop, where
# the manager hands out the keyboard focus and stacks and places the windows;
# window tests run side by side like the others. NO_WINDOW_MANAGER runs them
# on a bare server (tests/support/run_with_display); a folder that asks for it
# gives its reason beside it. SLOW marks tests that take
# tens of seconds each: their high COST makes ctest start them first, so that
# a parallel run does not end waiting for them.
function(tamrell_tests name)
    cmake_parse_arguments(ARG "WINDOW;NO_WINDOW_MANAGER;SLOW;NO_PICTURE_KINDS" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    if(ARG_WINDOW)
        # NO_PICTURE_KINDS: the tests' main() registers no picture kind.
        if(ARG_NO_PICTURE_KINDS)
            target_link_libraries(${name} PRIVATE ${ARG_DEPS} window_test_support_no_pictures GTest::gtest)
        else()
            target_link_libraries(${name} PRIVATE ${ARG_DEPS} window_test_support GTest::gtest)
        endif()
        set(labels window)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_DEPS} headless_test_main GTest::gtest)
        set(labels headless)
    endif()
    target_compile_definitions(${name} PRIVATE
        TAMRELL_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
        TAMRELL_SCREENSHOT_DIR="${PROJECT_BINARY_DIR}/screenshots")
    set(extra)
    if(ARG_WINDOW)
        # Focus, clipboard and screen contents are the display's: every test
        # gets a display of its own (the runner runs the listing too).
        set(runner run_with_window_manager)
        if(ARG_NO_WINDOW_MANAGER)
            set(runner run_with_display)
        endif()
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/support/${runner})
    endif()
    if(ARG_SLOW)
        set(extra COST 1000)
    endif()
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        PROPERTIES LABELS "${labels}" ${extra}
        DISCOVERY_TIMEOUT 60)
endfunction()

# tamrell_wx: an interface target carrying wxWidgets' flags and libraries,
# linked by the window layers only (headless folders never link it).
# tamrell_wx_webview adds the web view library, whose web engine brings some
# hundred libraries more: only the web engine module (app/web_engine) and
# tests that ask the web view themselves link it, so the program does not
# load the engine at its start.
function(tamrell_define_wx)
    find_package(wxWidgets 3.2 REQUIRED COMPONENTS webview xrc aui html adv core base)
    set(libraries ${wxWidgets_LIBRARIES})
    set(webview ${wxWidgets_LIBRARIES})
    list(FILTER libraries EXCLUDE REGEX "webview")
    list(FILTER webview INCLUDE REGEX "webview")
    add_library(tamrell_wx INTERFACE)
    target_include_directories(tamrell_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
    target_compile_definitions(tamrell_wx INTERFACE ${wxWidgets_DEFINITIONS})
    target_compile_options(tamrell_wx INTERFACE ${wxWidgets_CXX_FLAGS})
    target_link_libraries(tamrell_wx INTERFACE ${libraries})
    add_library(tamrell_wx_webview INTERFACE)
    target_link_libraries(tamrell_wx_webview INTERFACE tamrell_wx ${webview})
endfunction()
