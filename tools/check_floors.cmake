# Fails when a source file includes a header of a higher floor, or when a
# window includes another subsystem's window. Floors, bottom to top:
#   0 platform        src/platform (without gui)
#   1 Qt platform     src/platform/gui
#   2 project model   project data, indexed tables, storeys and directions,
#                     the wall-row table, the result structs, the reset
#   3 calculations    builders, checks, merge, step registry, score, limit,
#                     N-value, plan rules, sheets, project file
#   4 commands        document commands, calculation driver, input-check
#                     controller, the registration of all steps
#   5 windows         the ui/ folders
#   6 main window     the main window and its result-window effects
#   7 program         main.cpp
# Usage: cmake -DSRC=<src dir> -P check_floors.cmake
if(NOT SRC)
  message(FATAL_ERROR "usage: cmake -DSRC=<src dir> -P check_floors.cmake")
endif()

# First matching pattern gives the floor; anything else outside ui/ is 3.
set(FLOOR_PATTERNS
  "^main\\.cpp$" 7
  "^app/ui/(main_window|result_windows)\\." 6
  "/ui/" 5
  "^platform/gui/" 1
  "^platform/" 0
  "^app/(indexed_table|storey_dir|project_data|general_items_model|project_reset)\\." 2
  "^inputcheck/wall_row_table\\." 2
  "_results\\.(h|cpp)$" 2
  "^limit/kept_values\\.h$" 2
  "^app/document_commands\\." 4
  "^inputcheck/(calculation_driver|input_check_controller|all_steps)\\." 4
)

function(floor_of path out)
  set(patterns ${FLOOR_PATTERNS})
  list(LENGTH patterns n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET patterns ${i} pattern)
    list(GET patterns ${j} floor)
    if(path MATCHES "${pattern}")
      set(${out} ${floor} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} 3 PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults 0)
foreach(file ${files})
  floor_of(${file} own)
  file(STRINGS ${SRC}/${file} includes REGEX "^#include \"")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT EXISTS ${SRC}/${header})
      continue()
    endif()
    floor_of(${header} theirs)
    if(theirs GREATER own)
      message(SEND_ERROR "${file} (floor ${own}) includes ${header} (floor ${theirs})")
      math(EXPR faults "${faults} + 1")
    elseif(own EQUAL 5 AND theirs EQUAL 5)
      # A window includes only the window headers of its own subsystem.
      string(REGEX REPLACE "/ui/.*" "" ownFolder "${file}")
      string(REGEX REPLACE "/ui/.*" "" theirFolder "${header}")
      if(NOT ownFolder STREQUAL theirFolder)
        message(SEND_ERROR "window ${file} includes the window ${header}")
        math(EXPR faults "${faults} + 1")
      endif()
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the floors")
endif()
