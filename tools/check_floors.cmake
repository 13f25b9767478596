# Fails when a source file includes a header of a higher floor or of another
# folder on its own floor, when data code includes window code, or when a
# window includes another subsystem's window. Floors are folders, bottom to top
# (a folder not listed takes the floor of its parent folder):
#   0 platform        numbers as text, text file, TextGrid, Canvas, messages
#   1 platform/gui    the Qt side of the platform
#   2 model           what the project object holds (model/results: the result structs)
#   3 openings, plan/elements, score, nvalue, generalitems
#   4 inputcheck (merges openings, reads score's floor codes), limit (reads
#     score's line totals), plan/editor (edits plan/elements)
#   5 print           prints the results and plans of every subsystem
#   6 <subsystem>/ui  the windows of a subsystem
#   7 app             driver, document commands, the wiring of every subsystem
#   8 app/ui          the main window and the windows it alone opens
#   9 main.cpp        the program (links the windows)
# Usage: cmake -DSRC=<src dir> [-DGRAPH=ON] -P check_floors.cmake
# With GRAPH=ON it prints the folder-level include graph, one arrow a line:
# "<from> -> <to> (<includes>)".
cmake_minimum_required(VERSION 3.25)
if(NOT SRC)
  message(FATAL_ERROR "usage: cmake -DSRC=<src dir> [-DGRAPH=ON] -P check_floors.cmake")
endif()

set(FOLDER_FLOORS
  platform 0   platform/gui 1   model 2
  openings 3   plan/elements 3   score 3   nvalue 3   generalitems 3
  inputcheck 4   limit 4   plan/editor 4
  print 5
  app 7   app/ui 8   . 9
)

# The folder a file lives in, and its floor: a ui/ folder is a window floor
# of its own (6) unless the table names it.
function(folder_of path out)
  get_filename_component(dir ${path} DIRECTORY)
  if(dir STREQUAL "")
    set(dir ".")
  endif()
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

function(floor_of folder out)
  set(probe ${folder})
  while(TRUE)
    list(FIND FOLDER_FLOORS ${probe} at)
    if(at GREATER -1)
      math(EXPR next "${at} + 1")
      list(GET FOLDER_FLOORS ${next} floor)
      set(${out} ${floor} PARENT_SCOPE)
      return()
    endif()
    if(probe MATCHES "/ui$")
      set(${out} 6 PARENT_SCOPE)
      return()
    endif()
    get_filename_component(probe ${probe} DIRECTORY)
    if(probe STREQUAL "")
      message(FATAL_ERROR "folder ${folder} has no floor: add it to FOLDER_FLOORS")
    endif()
  endwhile()
endfunction()

# The folder that stands for a floor: model/results is the model, and the
# driver reader (a program of the platform's own, beside the library) is the
# platform.
function(unit_of folder out)
  string(REGEX REPLACE "^model/.*" "model" folder ${folder})
  string(REGEX REPLACE "^platform/driver_reader$" "platform" folder ${folder})
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

function(is_window folder out)
  if(folder MATCHES "(^|/)ui$" OR folder MATCHES "^platform/gui" OR folder STREQUAL ".")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults 0)
set(edges "")
foreach(file ${files})
  folder_of(${file} ownFolder)
  unit_of(${ownFolder} ownUnit)
  floor_of(${ownFolder} own)
  is_window(${ownFolder} ownWindow)
  file(STRINGS ${SRC}/${file} includes REGEX "^#include \"")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT EXISTS ${SRC}/${header})
      continue()
    endif()
    folder_of(${header} theirFolder)
    unit_of(${theirFolder} theirUnit)
    floor_of(${theirFolder} theirs)
    is_window(${theirFolder} theirWindow)
    if(NOT ownUnit STREQUAL theirUnit)
      list(APPEND edges "${ownFolder} -> ${theirFolder}")
    endif()
    if(theirs GREATER own)
      message(SEND_ERROR "${file} (floor ${own}) includes ${header} (floor ${theirs})")
      math(EXPR faults "${faults} + 1")
    elseif(theirs EQUAL own AND NOT ownUnit STREQUAL theirUnit AND NOT own EQUAL 6)
      message(SEND_ERROR "${file} includes ${header}, a folder beside its own on floor ${own}")
      math(EXPR faults "${faults} + 1")
    elseif(theirWindow AND NOT ownWindow)
      message(SEND_ERROR "data code ${file} includes the window code ${header}")
      math(EXPR faults "${faults} + 1")
    elseif(own EQUAL 6 AND theirs EQUAL 6)
      # A window includes only the window headers of its own subsystem.
      if(NOT ownFolder STREQUAL theirFolder)
        message(SEND_ERROR "window ${file} includes the window ${header}")
        math(EXPR faults "${faults} + 1")
      endif()
    endif()
  endforeach()
endforeach()
if(GRAPH)
  list(SORT edges)
  set(printed "")
  foreach(edge ${edges})
    if(edge IN_LIST printed)
      continue()
    endif()
    list(APPEND printed "${edge}")
    set(count 0)
    foreach(other ${edges})
      if(other STREQUAL edge)
        math(EXPR count "${count} + 1")
      endif()
    endforeach()
    message(STATUS "${edge} (${count})")
  endforeach()
endif()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the floors")
endif()
