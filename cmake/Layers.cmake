# One static library per source folder, and a build-time check that no folder includes from a higher one.

# From lowest to highest. Folders on one line share a level and may not include each other.
set(CIRCUS_LAYER_ORDER
  "engine"
  "tessel/base"
  "tessel/particles"
  "tessel/display;tessel/audio"
  "tessel/motion"
  "gfx"
  "state"
  "interface"
  "modes"
  "stage"
  "scenes"
  "app;side")

set(CIRCUS_LAYER_SOURCES "" CACHE INTERNAL "")

function(circus_layer name dir)
  cmake_parse_arguments(ARG "EXCLUDE_MAIN" "" "DEPS;PUBLIC_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  if(ARG_EXCLUDE_MAIN)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  endif()
  set(target circus_${name})
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    list(TRANSFORM ARG_DEPS REPLACE "^([a-z_]+)$" "circus_\\1")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} ${ARG_PUBLIC_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    list(TRANSFORM ARG_DEPS REPLACE "^([a-z_]+)$" "circus_\\1")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS} ${ARG_PUBLIC_DEPS})
  endif()
  set(CIRCUS_LAYER_SOURCES ${CIRCUS_LAYER_SOURCES} ${sources} ${headers} CACHE INTERNAL "")
endfunction()

function(circus_check_layers)
  string(REPLACE ";" "|" order_arg "${CIRCUS_LAYER_ORDER}")
  set(stamp ${CMAKE_BINARY_DIR}/layers.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} "-DORDER=${order_arg}" -DSTAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    DEPENDS ${CIRCUS_LAYER_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking that every layer includes only from below"
    VERBATIM)
  add_custom_target(layer_check ALL DEPENDS ${stamp})
endfunction()

# The scenes layer: every source under scenes/, and the registration that the build writes from the
# folders that hold a scene.cpp.
function(circus_scenes_layer)
  file(GLOB scene_mains CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scenes/*/scene.cpp)
  set(names "")
  foreach(main IN LISTS scene_mains)
    get_filename_component(folder ${main} DIRECTORY)
    get_filename_component(name ${folder} NAME)
    list(APPEND names ${name})
  endforeach()
  set(registry ${CMAKE_BINARY_DIR}/generated/scene_registry.cpp)
  execute_process(COMMAND ${CMAKE_COMMAND} -DOUTPUT=${registry} "-DNAMES=${names}"
                  -P ${CMAKE_SOURCE_DIR}/cmake/SceneRegistry.cmake COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scenes/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scenes/*.h)
  # A scene's sound recipes belong to the sound baker, never to the game.
  list(FILTER sources EXCLUDE REGEX "/scenes/[^/]+/sounds/")
  add_library(circus_scenes STATIC ${sources} ${headers} ${registry})
  target_include_directories(circus_scenes PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
  target_link_libraries(circus_scenes PUBLIC circus_stage)
  set(CIRCUS_LAYER_SOURCES ${CIRCUS_LAYER_SOURCES} ${sources} ${headers} CACHE INTERNAL "")
endfunction()
