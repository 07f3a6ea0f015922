#pragma once

// The audio mixer: numbered channels 1..N, each with its own volume, under a master volume. Sounds are
// files decoded whole (effects, ambient loops and music alike) and named by handles that go stale when
// disposed. The lowest channels can be reserved so that only explicit requests use them.
//
// End callbacks never run on the audio thread: they queue up and run in Update, between frames. A silent
// mixer (no audio device, or a headless run) plays nothing but times every channel on the game clock and
// ends it when its sound would have, with the same callbacks, so runs repeat exactly.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

using SoundId = std::uint32_t;  // 0 is no sound

enum class MixerMode {
  kDevice,  // plays on the audio device; silent when there is none
  kSilent,  // never touches a device (headless runs)
};

struct MixerOptions {
  MixerMode mode = MixerMode::kDevice;
  int channels = 32;
  int frequencyHz = 44100;  // loops repeat sample for sample at the rate they were made at
};

struct PlayRequest {
  std::optional<int> channel;              // absent: the lowest free channel that is not reserved
  int loops = 0;                           // extra repeats: 0 plays once, -1 forever
  std::optional<float> volume;             // the channel's volume from the start, when given
  std::function<void(int channel)> onEnd;  // the play ended: played out, stopped or replaced
};

class Mixer {
 public:
  // Opens the mixer. One mixer is open at a time; it is the one CurrentMixer gives. It owns SDL's audio:
  // the app does not start that itself, or a silent mixer could end up holding the real device.
  explicit Mixer(const MixerOptions& options = {});
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  bool IsSilent() const;
  int ChannelCount() const;

  // Channels 1..count are left out of the automatic choice.
  void ReserveChannels(int count);
  int ReservedChannels() const;

  // Decodes a file whole; 0 (and a log line) when it cannot.
  SoundId Load(const std::filesystem::path& path);
  // Starts decoding a file on a worker thread, so that a Load of it soon after finds it done (a scene
  // switch decodes its music while its pictures decode). A prefetch that nobody loads is dropped by the
  // next one.
  void Prefetch(const std::filesystem::path& path);
  // Stops the channels that play it and frees it. Unknown or stale handles are ignored.
  void Dispose(SoundId sound);
  bool IsLoaded(SoundId sound) const;
  // The length of one pass through the sound.
  double LengthMs(SoundId sound) const;

  // Starts the sound; a busy channel given explicitly is stopped first. Nothing when the handle is
  // stale or no channel is free. A channel counts as free once it is silent and its end has been reported.
  std::optional<int> Play(SoundId sound, const PlayRequest& request = {});

  // The channel holds a sound, paused or not.
  bool IsPlaying(int channel) const;
  bool IsPaused(int channel) const;
  // The sound the channel holds, 0 when none.
  SoundId SoundOn(int channel) const;

  void Pause(int channel);
  void Resume(int channel);
  void Stop(int channel);
  void FadeOut(int channel, double ms);  // 0 stops at once
  void PauseAll();
  void ResumeAll();
  void StopAll();
  void FadeOutAll(double ms);

  // Volumes 0..1; values outside are clamped.
  void SetVolume(int channel, float volume);
  float Volume(int channel) const;
  void SetMasterVolume(float volume);
  float MasterVolume() const;

  // Between frames: ends the silent channels whose time is up, then runs the end callbacks queued since
  // the last call, in the order the plays ended.
  void Update();

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// The open mixer, or null.
Mixer* CurrentMixer();

}  // namespace engine
