# Keeps wxWidgets in the window layers and the program's own code at the top:
#   cmake -DROOT=<source tree> [-DEXPECT=<files>] -P check_wx_includes.cmake
#
# Window files are those under ui/, app/ and any view/ folder, and their
# tests (tests/ui/, tests/app/, tests/.../view/) with the window-test harness
# tests/support/; a helper there that includes neither wx nor a window header
# is headless and headless tests may include it. Every other source file (headless libraries, their tests,
# tools, benchmarks, fuzz programs) must not include a wx header. The
# program's headless core in app/lifecycle/ and the start guide's models in
# app/guide/model/ are headless code too: they include no wx header. Headless
# code and its tests must not include a header of a window file either, as
# that brings wx in through the back door; benchmarks may, since some of
# them measure window code.
#
# app/ is the program itself, built on everything else: no file outside
# app/ and tests/ includes a header of app/, windows of the domain folders
# and the framework in ui/ included.
#
# Without EXPECT the check fails when it finds a file that breaks the rules
# and names each one. With EXPECT (files relative to ROOT, ';'-separated) it
# fails unless it finds exactly those files: the check's own test runs it that
# way over a small tree of examples.
if(NOT DEFINED ROOT)
    message(FATAL_ERROR "check_wx_includes.cmake: ROOT is not set")
endif()

set(window_path "^(ui|app|tests/ui|tests/app|tests/support)/|(^|/)view/")
set(wx_include "^[ \t]*#[ \t]*include[ \t]*[<\"]wx/")
set(window_include "^[ \t]*#[ \t]*include[ \t]*\"((ui|app|tests/ui|tests/app|tests/support)/|([^\"]*/)?view/)")
set(headless_app_path "^app/(lifecycle|guide/model)/")
set(headless_app_include "^[ \t]*#[ \t]*include[ \t]*\"app/(lifecycle|guide/model)/")
set(app_path "^(app|tests)/")
set(app_include "^[ \t]*#[ \t]*include[ \t]*\"app/")

# Build folders, the repository's own data and test fixtures are not code
# of the program.
file(GLOB top RELATIVE ${ROOT} ${ROOT}/*)
set(sources)
foreach(entry IN LISTS top)
    if(NOT IS_DIRECTORY ${ROOT}/${entry} OR entry MATCHES "^(build.*|\\..*)$")
        continue()
    endif()
    file(GLOB_RECURSE found RELATIVE ${ROOT}
         ${ROOT}/${entry}/*.h ${ROOT}/${entry}/*.hpp ${ROOT}/${entry}/*.cpp
         ${ROOT}/${entry}/*.cc ${ROOT}/${entry}/*.c ${ROOT}/${entry}/*.inl)
    list(APPEND sources ${found})
endforeach()
list(FILTER sources EXCLUDE REGEX "^tests/data/")
list(SORT sources)

set(offenders)
foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    if(NOT source MATCHES "${app_path}")
        foreach(line IN LISTS includes)
            if(line MATCHES "${app_include}")
                list(APPEND offenders ${source})
                message("${source}: includes the program's own code (app/) from outside it: ${line}")
            endif()
        endforeach()
    endif()
    if(source MATCHES "${window_path}" AND NOT source MATCHES "${headless_app_path}")
        continue()
    endif()
    foreach(line IN LISTS includes)
        if(line MATCHES "${wx_include}")
            list(APPEND offenders ${source})
            message("${source}: includes wxWidgets outside the window folders: ${line}")
        elseif(line MATCHES "${window_include}" AND NOT line MATCHES "${headless_app_include}"
               AND NOT source MATCHES "^bench/")
            # A helper of tests/support/ that itself includes neither wx nor
            # a window header is a headless helper.
            set(headless_support OFF)
            if(line MATCHES "\"(tests/support/[^\"]+)\"" AND EXISTS ${ROOT}/${CMAKE_MATCH_1})
                file(STRINGS ${ROOT}/${CMAKE_MATCH_1} inner REGEX "^[ \t]*#[ \t]*include")
                set(headless_support ON)
                foreach(inner_line IN LISTS inner)
                    if(inner_line MATCHES "${wx_include}" OR inner_line MATCHES "${window_include}")
                        set(headless_support OFF)
                    endif()
                endforeach()
            endif()
            if(NOT headless_support)
                list(APPEND offenders ${source})
                message("${source}: headless code includes a window header: ${line}")
            endif()
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES offenders)

if(DEFINED EXPECT)
    list(SORT EXPECT)
    if(NOT offenders STREQUAL EXPECT)
        message(FATAL_ERROR "found [${offenders}], expected [${EXPECT}]")
    endif()
elseif(offenders)
    list(LENGTH offenders count)
    message(FATAL_ERROR "${count} file(s) break the include rules: wxWidgets or a window header outside ui/, app/ and the view/ folders, or app/ outside app/ and tests/")
endif()
