# Writes OUTPUT, a source file that returns the SHA-256 of FILES (by file name and content, not by path, so that
# every checkout of the same code shares one cache). Rewrites it only when the fingerprint changes.
set(listing "")
foreach(file IN LISTS FILES)
  file(SHA256 ${file} hash)
  get_filename_component(name ${file} NAME)
  string(APPEND listing "${name} ${hash}\n")
endforeach()
string(SHA256 fingerprint "${listing}")
string(CONCAT content
  "// Written by the build from the baker's sources; see fingerprint.cmake.\n"
  "#include \"sound_baker/code_fingerprint.h\"\n\n"
  "std::string_view sound_baker::CodeFingerprint() { return \"${fingerprint}\"; }\n")
set(old "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL content)
  file(WRITE ${OUTPUT} "${content}")
endif()
