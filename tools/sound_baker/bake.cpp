/*
 * Turns one request into a finished sound file, by way of a cache keyed on what shapes the result.
 * Bake computes the key and looks it up; on a miss Render makes the sound from a score or a recipe
 * and masters it, and only a sound without faults is stored and written. The request's name does
 * more than label the sound: its folder picks the loudness measure, it seeds the random numbers
 * and it finds the recipe.
 */
#include "sound_baker/bake.h"

#include <fftw3.h>
#include <fluidsynth.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <vorbis/codec.h>

#include <fstream>
#include <iterator>

#include "sound_baker/cache.h"
#include "sound_baker/code_fingerprint.h"
#include "sound_baker/digest.h"
#include "sound_baker/process.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace fs = std::filesystem;

namespace {

// Opens every key, so changing this text turns all cached sounds into misses.
constexpr std::string_view kKeyFormat = "when-the-circus-sleeps sound 1";

enum class Method { kScore, kRecipe };

// The extension must match exactly, lower case included; anything else throws.
Method MethodOf(const BakeRequest& request) {
  const std::string extension = request.source.extension().string();
  if (extension == ".abc") return Method::kScore;
  if (extension == ".cpp") return Method::kRecipe;
  throw BakeError("a sound is made from a score (.abc) or a recipe (.cpp), not from a " + extension +
                  " file");
}

Loudness LoudnessOf(const std::string& name) {
  if (name.starts_with("music/") || name.starts_with("ambients/")) return Loudness::kIntegrated;
  if (name.starts_with("sfx/")) return Loudness::kLoudest400Ms;
  throw BakeError("\"" + name + "\" is in none of the sound folders music/, ambients/ and sfx/");
}

std::string ReadSource(const fs::path& source) {
  std::ifstream in(source, std::ios::binary);
  if (!in) throw BakeError("cannot be read");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts user and system time since the process began, so a second bake in the same process
// includes the first. Children count once they have ended and been waited for.
double CpuSeconds() {
  double seconds = 0;
  for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage usage{};
    getrusage(who, &usage);
    seconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  }
  return seconds;
}

}  // namespace

MusicTools DefaultMusicTools() {
  return {.abc2midi = SOUND_BAKER_ABC2MIDI, .soundfont = SOUND_BAKER_SOUNDFONT};
}

// Each value follows a label on a new line, so neighbouring values do not run together. The name
// belongs in the key because Render takes the seed and the loudness measure from it, so equal
// sources under two names can sound different.
std::string CacheKey(const BakeRequest& request) {
  Digest key;
  key.Add(kKeyFormat).Add("\nname ").Add(request.name);
  key.Add("\ncode ").Add(CodeFingerprint());
  key.Add("\nsource ").Add(Sha256HexOfFile(request.source));
  key.Add("\nvorbis ").Add(vorbis_version_string());
  key.Add("\nfftw ").Add(fftw_version);
  // Only scores use these tools, so a new soundfont leaves the keys of recipe sounds as they were.
  if (MethodOf(request) == Method::kScore) {
    key.Add("\nsoundfont ").Add(Sha256HexOfFile(request.tools.soundfont));
    key.Add("\nfluidsynth ").Add(fluid_version_str());
    const std::string version = Run(request.tools.abc2midi, {"-ver"}).output;
    // Keeps the first line of the version output, or all of it when there is no line break.
    key.Add("\nabc2midi ").Add(version.substr(0, version.find('\n')));
  }
  return key.Hex();
}

Mastered Render(const BakeRequest& request) {
  // Settled first, so a name outside the sound folders fails before any sound is made.
  const Loudness loudness = LoudnessOf(request.name);
  Random random(request.name);
  if (MethodOf(request) == Method::kScore) {
    Music music = RenderScore(request.source, ReadSource(request.source), random, request.tools);
    return Master(std::move(music.sound),
                  {.lufs = music.settings.lufs, .loop = music.settings.loop, .loudness = loudness});
  }
  // Found by the request's name, not by its source file, whose contents matter only to the key.
  const Recipe* recipe = FindRecipe(request.name);
  if (!recipe) throw BakeError("registers no recipe named \"" + request.name + "\"");
  return Master(recipe->make(random), {.lufs = recipe->lufs, .loop = recipe->loop, .loudness = loudness});
}

BakeOutcome Bake(const BakeRequest& request) {
  std::error_code ignored;
  fs::remove(request.output, ignored);  // a failed bake must not leave the last good sound behind
  BakeOutcome outcome;
  // Needed even without a cache folder, so faults found while making the key stop every bake.
  const std::string key = CacheKey(request);
  std::optional<CachedSound> sound;
  if (request.cache_folder) sound = LoadCached(*request.cache_folder, key);
  outcome.from_cache = sound.has_value();
  if (!sound) {
    const Mastered mastered = Render(request);
    const std::string figures = mastered.verdict.figures.Line();
    // Thrown before the store below, so a sound that fails its checks never enters the cache and a
    // hit needs no second check.
    if (!mastered.verdict.faults.empty()) {
      throw BakeError(fmt::format("{}: {}", fmt::join(mastered.verdict.faults, ", "), figures));
    }
    sound = CachedSound{.ogg = mastered.ogg, .figures = figures};
    // A failed store is only reported in the outcome; the sound is still written.
    if (request.cache_folder) outcome.cache_unwritable = !StoreCached(*request.cache_folder, key, *sound);
  }
  const std::string_view bytes(reinterpret_cast<const char*>(sound->ogg.data()), sound->ogg.size());
  if (!WriteWhole(request.output, bytes)) throw BakeError(request.output.string() + " cannot be written");
  outcome.figures = sound->figures;
  outcome.cpu_seconds = CpuSeconds();
  return outcome;
}

}  // namespace sound_baker
