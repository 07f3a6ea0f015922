# Writes the registration of every scene: each folder scenes/<name>/ with a scene.cpp exports
# scenes::<name>::Make(), and RegisterAllScenes() hands them to the list of scenes under the folder's name.
# Called with OUTPUT and NAMES (the scene folders, joined by ";").

set(declarations "")
set(calls "")
foreach(name IN LISTS NAMES)
  string(APPEND declarations "namespace ${name} {\nstd::unique_ptr<stage::Scene> Make();\n}\n")
  string(APPEND calls "  stage::RegisterScene(\"${name}\", &${name}::Make);\n")
endforeach()

set(text "// Written by the build from the scene folders; do not edit.\n#include <memory>\n\n")
string(APPEND text "#include \"scenes/scene_registry.h\"\n#include \"stage/scene.h\"\n\nnamespace scenes {\n")
string(APPEND text "${declarations}\nvoid RegisterAllScenes() {\n${calls}}\n\n}  // namespace scenes\n")

# Rewritten only when it changes, so that adding a texture does not rebuild the game.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE ${OUTPUT} "${text}")
