# Every picture source bakes into build/resources/ through one command of its own, so that Ninja
# re-bakes only what changed; each command reports the files it read in a depfile. Finished bakes are
# kept by content in the user's cache, so a second checkout links them instead of baking again.

set(CIRCUS_RESOURCES ${CMAKE_BINARY_DIR}/resources)
set(picture_stamps ${CMAKE_BINARY_DIR}/pictures)

# A few bakes at a time, each with a few threads: the serial part of one bake then overlaps the others.
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
math(EXPR picture_bakes "(${cores} + 3) / 4")
set(picture_threads 4)
set_property(GLOBAL APPEND PROPERTY JOB_POOLS picture_bake=${picture_bakes})

set(picture_fragments "")
set(picture_outputs "")
# The depfile names what a bake read; CIRCUS_BAKE_INPUTS adds what it must also follow (a folder's files,
# so that a file added to the folder bakes it again).
function(circus_bake_command stamp comment)
  add_custom_command(OUTPUT ${stamp}
    COMMAND picture_baker ${ARGN} --root ${PROJECT_SOURCE_DIR} --resources ${CIRCUS_RESOURCES}
            --stamp ${stamp} --depfile ${stamp}.d --jobs ${picture_threads}
    DEPENDS picture_baker ${CIRCUS_BAKE_INPUTS}
    DEPFILE ${stamp}.d
    JOB_POOL picture_bake
    COMMENT "${comment}"
    VERBATIM)
endfunction()

file(GLOB picture_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scenes/*/*.svg)
foreach(svg IN LISTS picture_sources)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/scenes ${svg})
  string(REGEX REPLACE "\\.svg$" ".stamp" stamp ${picture_stamps}/${relative})
  circus_bake_command(${stamp} "Baking scenes/${relative}" bake ${svg})
  list(APPEND picture_outputs ${stamp})
  list(APPEND picture_fragments ${stamp}.extensions.json)
endforeach()

if(EXISTS ${PROJECT_SOURCE_DIR}/assets/objects)
  set(stamp ${picture_stamps}/object_library.stamp)
  file(GLOB CIRCUS_BAKE_INPUTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/objects/*.svg)
  circus_bake_command(${stamp} "Baking the object library" library ${PROJECT_SOURCE_DIR}/assets/objects)
  unset(CIRCUS_BAKE_INPUTS)
  list(APPEND picture_outputs ${stamp})
endif()

# Plain pictures: one SVG is one image (the interface's art, the splash, the particles).
file(GLOB_RECURSE plain_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/interface/*.svg
     ${PROJECT_SOURCE_DIR}/assets/splash/*.svg)
file(GLOB particle_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/particles/*.svg)
# A picture in a sub-folder of a scene's folder is a plain picture at that path (the menu's title words).
file(GLOB_RECURSE scene_plain_candidates CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scenes/*.svg)
set(scene_plain_sources "")
foreach(svg IN LISTS scene_plain_candidates)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/scenes ${svg})
  if(relative MATCHES "^[^/]+/[^/]+/")
    list(APPEND scene_plain_sources ${svg})
  endif()
endforeach()
foreach(svg IN LISTS plain_sources particle_sources scene_plain_sources)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${svg})
  string(REGEX REPLACE "\\.svg$" ".stamp" stamp ${picture_stamps}/${relative})
  circus_bake_command(${stamp} "Baking ${relative}" plain ${svg})
  list(APPEND picture_outputs ${stamp})
  list(APPEND picture_fragments ${stamp}.extensions.json)
endforeach()

# A character's portrait: an atlas of its expressions, "characters/<key>".
file(GLOB portrait_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/characters/*.svg)
foreach(svg IN LISTS portrait_sources)
  get_filename_component(key ${svg} NAME_WE)
  set(stamp ${picture_stamps}/characters/${key}.stamp)
  circus_bake_command(${stamp} "Baking assets/characters/${key}.svg" portrait ${svg})
  list(APPEND picture_outputs ${stamp})
endforeach()

add_custom_command(OUTPUT ${CIRCUS_RESOURCES}/extensions.json
  COMMAND picture_baker extensions --out ${CIRCUS_RESOURCES}/extensions.json ${picture_fragments}
  DEPENDS ${picture_outputs} picture_baker
  COMMENT "Listing the JPEG pictures in extensions.json"
  VERBATIM)
add_custom_target(pictures ALL DEPENDS ${CIRCUS_RESOURCES}/extensions.json)
