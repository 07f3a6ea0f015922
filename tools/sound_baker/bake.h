#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sound_baker/master.h"
#include "sound_baker/music.h"

namespace sound_baker {

// One sound to bake. Its name is the game's ("sfx/drawer", "ambients/rain", "music/waltz"); the folder says
// how it is measured (music and ambience integrated, effects by their loudest 400 ms), and the source's
// extension how it is made (".abc" a score, ".cpp" the file of a recipe compiled into the baker).
struct BakeRequest {
  std::string name;
  std::filesystem::path source;
  std::filesystem::path output;
  std::optional<std::filesystem::path> cache_folder;  // none: always bake
  MusicTools tools;
};

struct BakeOutcome {
  std::string figures;  // the figures line of the sound
  bool from_cache = false;
  bool cache_unwritable = false;  // the sound was baked but could not be kept
  double cpu_seconds = 0;         // of this process and its children
};

// Bakes the sound (or takes it from the cache) and writes the output whole. A fault of the source or a
// failed check throws BakeError, after which no output exists.
BakeOutcome Bake(const BakeRequest& request);

// The cache key: the hash of the source, the baker's code, the libraries that shape the bytes and, for
// music, the soundfont and abc2midi.
std::string CacheKey(const BakeRequest& request);

// Makes a sound and masters it, with no cache and no files written.
Mastered Render(const BakeRequest& request);

// The configured abc2midi and soundfont.
MusicTools DefaultMusicTools();

}  // namespace sound_baker
