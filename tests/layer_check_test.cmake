# SPDX-License-Identifier: MIT
# Feeds cmake/check_layers.cmake a small tree with one fault at a time and checks that it fails
# naming the file and the fault; the same tree without a fault passes.
# Run as: cmake -DCHECK=<check_layers.cmake> -DWORK_DIR=<scratch folder> -P layer_check_test.cmake
cmake_policy(VERSION 3.25)
set(tree "${WORK_DIR}/tree")
set(failures "")

# Includes and link lines that stay within their layers, in the forms the check must let through.
function(write_clean_tree)
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/input/line_reader.cpp" "#include \"input/line_reader.h\"\n#include \"platform/file.h\"\n")
  file(WRITE "${tree}/input/ngc/ngc_flow.cpp" "#include \"input/ngc/ngc_flow.h\"\n#include \"input/line_reader.h\"\n")
  file(WRITE "${tree}/input/fanuc/fanuc_flow.cpp"
    "#include \"input/fanuc/fanuc_flow.h\"\n#include \"input/ngc/modern_interpreter.h\"\n#include \"input/line_reader.h\"\n")
  file(WRITE "${tree}/run/run_control.h" "#pragma once\n#include <cstdint>\n#include \"input/line_reader.h\"\n#include \"status/status_texts.h\"\n")
  file(WRITE "${tree}/services/thumbnail.cpp" "#include <QImage>\n#include <sys/stat.h>\n#include \"devices/raster_device.h\"\n")
  file(WRITE "${tree}/window/quarnel_dlg.cpp"
    "#include \"window/quarnel_dlg.h\"\n#  include <QDialog>\n#include <services/command_line.h>\n#include \"run/fit.h\"\n")
  file(WRITE "${tree}/window/CMakeLists.txt"
    "add_library(quarnel_window STATIC quarnel_dlg.cpp)\n"
    "target_link_libraries(quarnel_window\n  PUBLIC quarnel_services # and quarnel_app, above it, in a comment\n"
    "  quarnel_core Qt6::Widgets Threads::Threads)\n")
endfunction()

function(run_check result output)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${tree}" -P "${CHECK}"
    RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${result} "${code}" PARENT_SCOPE)
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

# One case: the clean tree with `file` (relative to the tree) written as `content`; the check must
# fail and name the file and `fault`.
function(expect_refused name file content fault)
  write_clean_tree()
  file(WRITE "${tree}/${file}" "${content}")
  run_check(code text)
  if(code EQUAL 0)
    string(APPEND failures "  ${name}: passed\n")
  elseif(NOT text MATCHES "  ${file}: [^\n]*${fault}")
    string(APPEND failures "  ${name}: no \"${file}: ...${fault}\" in:\n${text}\n")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

write_clean_tree()
run_check(code text)
if(NOT code EQUAL 0)
  string(APPEND failures "  the clean tree was refused:\n${text}\n")
endif()

expect_refused("a quoted include of a higher layer" run/drawing_pass.cpp
  "#include \"run/drawing_pass.h\"\n#include \"window/draw_area.h\"\n" "window/draw_area.h")
expect_refused("an angle include of a higher layer" devices/raster_device.h
  "#pragma once\n#include <QImage>\n#include <services/headless_run.h>\n" "services/headless_run.h")
expect_refused("an include of the layer beside" status/status_texts.cpp
  "#include \"input/line_reader.h\"\n" "input/line_reader.h")
expect_refused("an include of a folder that is no layer" window/settings.cpp
  "#include \"tests/support/test_support.h\"\n" "tests/support/test_support.h")
expect_refused("an include through ../" services/thumbnail.cpp
  "#include \"../window/settings.h\"\n" "an include through \\.\\./")
expect_refused("an include through ../ inside its own layer" window/settings.cpp
  "#include <window/../app/quarnel_app.h>\n" "an include through \\.\\./")
expect_refused("a reading's include of another reading" input/ngc/ngc_flow.cpp
  "#include \"input/classic/block_interpreter.h\"\n" "the ngc reading may include only")
expect_refused("the fanuc reading's include of a reading it does not build on" input/fanuc/fanuc_flow.cpp
  "#include \"input/classic/block_interpreter.h\"\n" "the fanuc reading may include only input/ and input/fanuc/, input/ngc/")
expect_refused("the ngc reading's include of the fanuc reading" input/ngc/ngc_flow.cpp
  "#include \"input/fanuc/fanuc_flow.h\"\n" "the ngc reading may include only")
expect_refused("the classic reading's include of the fanuc reading" input/classic/block_interpreter.cpp
  "#include \"input/fanuc/macro_expression.h\"\n" "the classic reading may include only")
expect_refused("a common input file's include of a reading" input/line_reader.cpp
  "#include <input/ngc/ngc_flow.h>\n" "include no reading's folder")
expect_refused("a link of a higher layer on a later line" services/CMakeLists.txt
  "add_library(quarnel_services STATIC thumbnail.cpp)\ntarget_link_libraries(quarnel_services PUBLIC quarnel_devices\n  quarnel_window Qt6::Gui)\n"
  "quarnel_services links quarnel_window")
expect_refused("quarnel_core below the run layer" render/CMakeLists.txt
  "target_link_libraries(quarnel_render PUBLIC quarnel_platform quarnel_core)\n" "links quarnel_core")
expect_refused("a link of what is neither a layer nor an imported target" devices/desktop.cmake
  "target_link_libraries(quarnel_devices PRIVATE quarnel_test_support)\n" "links quarnel_test_support")

file(REMOVE_RECURSE "${WORK_DIR}")
if(failures)
  message(FATAL_ERROR "The layer check let these through or did not name them:\n${failures}")
endif()
