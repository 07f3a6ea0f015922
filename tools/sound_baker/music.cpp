/*
 * Drives a score through its stages, from settings and MIDI to synthesis, filtering and room. Each
 * stage throws BakeError on a fault, so a bad settings line stops the work before any program is
 * started, and a voice of the wrong length stops it before synthesis. The intermediate MIDI file
 * lives in a folder that exists only during the conversion.
 */
#include "sound_baker/music.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <stdlib.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "sound_baker/blocks.h"
#include "sound_baker/midi.h"
#include "sound_baker/process.h"
#include "sound_baker/synthesiser.h"

namespace sound_baker {
namespace {

constexpr double kEndTolerance = 0.06;  // seconds a voice may end off the stated length

// Owns a new folder and deletes it with its contents on the way out, also when an exception
// passes. Copying is barred because two owners would delete the same folder.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "sound_baker.XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw BakeError("no temporary folder for abc2midi");
    path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<std::uint8_t> ScoreToMidi(const std::filesystem::path& score_file, const MusicTools& tools) {
  const TemporaryFolder folder;
  const std::filesystem::path midi_file = folder.path() / "score.mid";
  const Finished run = Run(tools.abc2midi, {score_file.string(), "-o", midi_file.string()});
  std::string complaints;
  for (std::size_t at = 0; at < run.output.size();) {
    // Without a further newline, find returns the largest value and the minimum picks the end of
    // the output, so an unfinished last line is checked too.
    const std::size_t end = std::min(run.output.find('\n', at), run.output.size());
    const std::string_view line(run.output.data() + at, end - at);
    if (line.find("Error") != std::string_view::npos || line.find("Warning") != std::string_view::npos) {
      complaints += complaints.empty() ? "" : "; ";
      complaints += line;
    }
    at = end + 1;
  }
  // Tested before the exit code, so a warning fails the score even when the program reports
  // success.
  if (!complaints.empty()) throw BakeError("abc2midi: " + complaints);
  if (run.exit_code != 0) throw BakeError(fmt::format("abc2midi failed ({}): {}", run.exit_code, run.output));
  std::ifstream in(midi_file, std::ios::binary);
  if (!in) throw BakeError("abc2midi wrote no MIDI file");
  // The bytes are read into the result before `folder` is destroyed and takes the file with it.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void CheckVoicesEnd(const std::vector<double>& ends, double seconds) {
  // With several tracks, the first holds only the tempo and the meter.
  const std::vector<double> voices = ends.size() > 1 ? std::vector(ends.begin() + 1, ends.end()) : ends;
  // No voice at all counts as a fault. For 60 s, ends of 60.02 and 59.97 pass, while 60.1 does
  // not.
  bool off = voices.empty();
  for (const double end : voices) off = off || std::abs(end - seconds) > kEndTolerance;
  if (off)
    throw BakeError(fmt::format("voices end at {:.2f} s, not at {} s", fmt::join(voices, ", "), seconds));
}

}  // namespace

Music RenderScore(const std::filesystem::path& score_file, const std::string& score, Random& random,
                  const MusicTools& tools) {
  const ScoreSettings settings = ReadScoreSettings(score);
  const std::vector<std::uint8_t> midi = ScoreToMidi(score_file, tools);
  CheckVoicesEnd(TrackEndSeconds(midi), settings.seconds);
  Sound sound =
      Room(random, Band(Synthesise(midi, tools.soundfont), 35, 16000), settings.room_seconds, settings.wet);
  if (settings.loop) sound = Fold(sound, settings.seconds);
  // The settings travel with the sound because the loudness they ask for is not applied here.
  return {.sound = std::move(sound), .settings = settings};
}

}  // namespace sound_baker
