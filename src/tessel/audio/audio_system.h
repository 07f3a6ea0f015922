#pragma once

// Every sound of the game goes through here: music on the reserved channel 1, effects and ambient loops
// on whatever channels the mixer has free, each file loaded once per scene and cached by its path, and
// three volume levels (master, music channel, effect channels). Names such as "sfx/tiger_paw" become the
// resource "audio/sfx/tiger_paw" + the cache's extension.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mixer.h"

namespace tessel {

// The volumes of the settings in force.
struct AudioSettings {
  double sfx = 0.75;
  double music = 0.75;
};

// InitAudio asks this for the settings in force. The profiles module installs its own; until then (or
// after a null source) the built-in settings apply.
void SetAudioSettingsSource(std::function<AudioSettings()> source);
AudioSettings CurrentAudioSettings();

struct SoundCacheEntry {
  engine::SoundId handle = 0;  // 0 when the file failed to load
  int channel = -1;            // the channel of the last play, -1 before the first
};

class AudioSystem {
 public:
  std::map<std::string, SoundCacheEntry, std::less<>> tracks;   // effects
  std::map<std::string, SoundCacheEntry, std::less<>> streams;  // music and ambient loops
  int streamChannels = 1;                                       // reserved: channel 1, the music
  struct Volumes {
    double sfx = 1;  // the effect volume in force, given back to a channel when a sound with its own ends
    double music = 1;
  } volume;
  std::string soundsFileExt = ".wav";
  std::string streamsFileExt = ".mp3";

  // Once at start-up: the extensions, the reserved channels, empty caches, master volume 0.
  void Init(std::string soundExtension = ".wav", std::string streamExtension = ".mp3");
  // At every scene unload: silence, every channel back to volume 1, every cached sound disposed.
  void Release();
  void ShutDown();
  void ReleaseTracks();
  void ReleaseStreams();

  void SetVolumes(double sfx, double music);

  SoundCacheEntry& LoadSound(const std::string& path);
  SoundCacheEntry& LoadStream(const std::string& path);

  // Full paths ("audio/..."). Each returns the channel, or -1 when the file did not load or no channel
  // was free.
  int PlaySound(const std::string& path, bool loop = false, std::optional<double> volume = {});
  int PlayStream(const std::string& path, bool loop = false);
  int PlayMusic(const std::string& path, bool loop, int channel);

 private:
  SoundCacheEntry& Load(std::map<std::string, SoundCacheEntry, std::less<>>& cache, const std::string& path,
                        const std::string& extension);
  int Play(SoundCacheEntry& entry, bool loop, std::optional<double> volume);
  void ReleaseCache(std::map<std::string, SoundCacheEntry, std::less<>>& cache);
};

inline AudioSystem gAudioSystem;

// Sound names without "audio/". Channels as the mixer numbers them; 0 means every channel where it may.
int PlaySound(std::string_view name, bool loop = false, std::optional<double> volume = {});
int PlayStream(std::string_view name, bool loop = false);
// Stops the channel at once, then plays the track on it (forever when loop is true).
int PlayMusic(std::string_view name, bool loop = false, int channel = 1);
void PauseSound(int channel, bool pause);
// Fades the channel out over the seconds (0 stops it at once); channels of 0 or below are refused.
void StopSound(int channel, double seconds = 0);
void PanSound(int channel, double pan);  // the mixer does not pan: nothing happens
void SetAudioVolume(double volume, std::optional<int> channel = {});
double GetAudioVolume(std::optional<int> channel = {});
void SetMusicVolume(double volume);
void SetSFXVolume(double volume);
// The volumes of the settings in force; at every scene load and whenever a profile is applied.
void InitAudio();

// Beside these, and called by nothing in the game.
void StopMusic();
double GetMusicVolume();
double GetSFXVolume();
int PlayMusicContinuos(std::string_view name);
void PreloadAudioResources(const std::vector<std::string>& names);
void PreloadMusic(std::string_view name);
// Starts decoding the track on a worker thread, for a PlayMusic of it soon after.
void PrefetchMusic(std::string_view name);
void ReleaseMusic();

}  // namespace tessel
