/*
 * Plays a MIDI file from memory through FluidSynth and a soundfont and collects the stereo output.
 * The player keeps time by the samples rendered, so the loop that asks for blocks is what moves
 * the music on, without waiting for real time. Warnings and errors are gathered along the way and
 * thrown together, so a run that reaches its end with a complaint still fails.
 */
#include "sound_baker/synthesiser.h"

#include <fluidsynth.h>

#include <memory>
#include <string>

namespace sound_baker {
namespace {

// The player's status is read once a block, so a block of 64 sets how finely the end is caught:
// about 1.5 ms.
constexpr int kBlockFrames = 64;
constexpr double kLongestSeconds = 30 * 60;  // a player that never stops is a fault, not a hang

template <class T, void (*Delete)(T*)>
struct Deleter {
  void operator()(T* object) const { Delete(object); }
};
using Settings = std::unique_ptr<fluid_settings_t, Deleter<fluid_settings_t, delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Deleter<fluid_synth_t, delete_fluid_synth>>;
using Player = std::unique_ptr<fluid_player_t, Deleter<fluid_player_t, delete_fluid_player>>;

// Collects the synthesiser's complaints while it lives and silences its chatter.
class LogCapture {
 public:
  // The library keeps `this` for its callbacks, so the object must stay at one address, hence no
  // copies. The log functions are shared by the whole process, so only one capture can work at a
  // time.
  LogCapture() {
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN}) fluid_set_log_function(level, Keep, this);
    for (const int level : {FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
  }
  ~LogCapture() {
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN})
      fluid_set_log_function(level, nullptr, nullptr);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void ThrowIfAny() const {
    if (!complaints_.empty()) throw BakeError("fluidsynth: " + complaints_);
  }

 private:
  static void Keep(int, const char* message, void* data) {
    auto& complaints = static_cast<LogCapture*>(data)->complaints_;
    if (!complaints.empty()) complaints += "; ";
    complaints += message;
  }

  std::string complaints_;
};

}  // namespace

Sound Synthesise(const std::vector<std::uint8_t>& midi, const std::filesystem::path& soundfont) {
  // Declared first so that it is destroyed last: messages logged while the player, synthesiser and
  // settings are torn down still find it alive.
  LogCapture log;
  Settings settings(new_fluid_settings());
  if (!settings) throw BakeError("fluidsynth: no settings");
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
  fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
  // RenderScore adds its own room afterwards, so the notes are rendered dry.
  fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading",
                        1);  // only the samples the score uses
  fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  Synth synth(new_fluid_synth(settings.get()));
  if (!synth) throw BakeError("fluidsynth: no synthesiser");
  if (fluid_synth_sfload(synth.get(), soundfont.c_str(), 1) == FLUID_FAILED) {
    throw BakeError("fluidsynth cannot load the soundfont " + soundfont.string());
  }
  // Each object is built on the one before; leaving the scope deletes them in the reverse order,
  // the player first.
  Player player(new_fluid_player(synth.get()));
  if (!player || fluid_player_add_mem(player.get(), midi.data(), midi.size()) != FLUID_OK ||
      fluid_player_play(player.get()) != FLUID_OK) {
    // A captured message says more than the general one below, which is for a failure that logged
    // nothing.
    log.ThrowIfAny();
    throw BakeError("fluidsynth cannot play the MIDI file");
  }
  std::vector<float> left;
  std::vector<float> right;
  while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
    const std::size_t at = left.size();
    // Half an hour is 79,380,000 frames; the check comes before the buffers grow again.
    if (at > Frames(kLongestSeconds)) throw BakeError("fluidsynth plays on past 30 minutes");
    left.resize(at + kBlockFrames);
    right.resize(at + kBlockFrames);
    // The write positions are worked out after the resize, which may have moved the buffers.
    // Offset 0 and stride 1 fill each side without interleaving.
    fluid_synth_write_float(synth.get(), kBlockFrames, left.data() + at, 0, 1, right.data() + at, 0, 1);
  }
  log.ThrowIfAny();
  return Sound{.channels = {Signal(std::vector<double>(left.begin(), left.end())),
                            Signal(std::vector<double>(right.begin(), right.end()))}};
}

}  // namespace sound_baker
