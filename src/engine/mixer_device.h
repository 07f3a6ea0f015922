#pragma once

// SDL_mixer behind a small face: opening on the real audio driver or on SDL's dummy one (which plays
// nowhere but still decodes), decoding files into chunks, and the channel calls. Channels count from 1.
// The ends that SDL_mixer reports, often from its own thread, wait in a queue for TakeEnded.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine::mixer_device {

struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const;
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

struct Decoded {
  Chunk chunk;
  double lengthMs = 0;
};

class Device {
 public:
  // Null, with a log line, when the driver or the mixer does not open.
  static std::unique_ptr<Device> Open(int frequencyHz, int channels, bool dummyDriver);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  std::optional<Decoded> Load(const std::filesystem::path& path);
  // The same without a log line, for a worker thread: the error goes to `error`. The device's format is
  // only read, so a decode may run beside the main thread while that does not touch the device.
  std::optional<Decoded> Decode(const std::filesystem::path& path, std::string& error) const;

  bool Play(int channel, Mix_Chunk* chunk, int loops);
  void Halt(int channel);
  void Pause(int channel);
  void Resume(int channel);
  void FadeOut(int channel, int ms);
  void SetVolume(int channel, float volume);
  bool IsPlaying(int channel) const;
  bool IsPaused(int channel) const;

  // The channels whose plays ended since the last call, in the order they ended.
  std::vector<int> TakeEnded();

 private:
  Device(int frequencyHz, int outputChannels, int bytesPerSample, bool dummyDriver);
  int frequencyHz_, outputChannels_, bytesPerSample_;
  bool dummyDriver_;  // the driver hint is ours to reset
};

}  // namespace engine::mixer_device
