# Fails when a source file includes a header from a layer above its own.
# Layers, bottom to top: platform, render, state, input and status (side by side), run, devices,
# headless, window, app.
# Run as: cmake -DSOURCE_DIR=<repo> -P check_layers.cmake
cmake_policy(VERSION 3.25)
set(allowed_platform platform)
set(allowed_render render platform)
set(allowed_state state render platform)
set(allowed_input input state render platform)
set(allowed_status status state render platform)
set(allowed_run run input status state render platform)
set(allowed_devices devices run input status state render platform)
set(allowed_headless headless devices run input status state render platform)
set(allowed_window window headless devices run input status state render platform)
set(allowed_app app window headless devices run input status state render platform)

set(violations "")
foreach(layer platform render state input status run devices headless window app)
  file(GLOB sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([a-z_]+)/.*" "\\1" target "${line}")
      if(NOT target IN_LIST allowed_${layer})
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        string(APPEND violations "  ${shown}: ${line} (${layer} may include only: ${allowed_${layer}})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that reach up a layer:\n${violations}")
endif()
