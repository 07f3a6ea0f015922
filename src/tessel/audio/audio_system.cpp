/*
 * Plays sounds through the engine's mixer and keeps the loaded ones in two caches keyed by path,
 * tracks for sounds and streams for streamed audio. A cache entry holds the mixer's handle and the
 * channel it last played on, which may since have passed to another sound. Channel 1 takes the
 * music volume and the channels from 2 up the effect volume; InitAudio fetches both from the
 * installed settings source. Without an open mixer, playing returns -1 and a volume read from the
 * mixer is 0.
 */
#include "tessel/audio/audio_system.h"

#include <string>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"

namespace tessel {
namespace {

constexpr int kMusicChannel = 1;
constexpr int kFirstEffectChannel = 2;

std::function<AudioSettings()> settings_source;

// The open mixer; a missing one is said once, and every operation then does nothing.
engine::Mixer* OpenMixer() {
  engine::Mixer* mixer = engine::CurrentMixer();
  static bool told = false;
  if (!mixer && !told) {
    engine::Log("Audio: no mixer is open");
    told = true;
  }
  // Once a mixer is there the notice is armed again, so a later loss is logged as well.
  if (mixer) told = false;
  return mixer;
}

std::string AudioPath(std::string_view name) {
  return "audio/" + std::string(name);
}

}  // namespace

void SetAudioSettingsSource(std::function<AudioSettings()> source) {
  settings_source = std::move(source);
}

AudioSettings CurrentAudioSettings() {
  // The source is asked at every call, so nothing here goes stale when the settings change; the
  // AudioSettings defaults stand in until one is installed.
  return settings_source ? settings_source() : AudioSettings{};
}

void AudioSystem::Init(std::string soundExtension, std::string streamExtension) {
  soundsFileExt = std::move(soundExtension);
  streamsFileExt = std::move(streamExtension);
  // The cache keys carry no extension, so entries loaded under the old extensions would otherwise
  // still be found and played.
  ReleaseCache(tracks);
  ReleaseCache(streams);
  if (engine::Mixer* mixer = OpenMixer()) {
    mixer->ReserveChannels(streamChannels);
    // SetVolumes changes channel volumes only, so it does not lift this; a call of SetAudioVolume
    // without a channel does.
    mixer->SetMasterVolume(0);
  }
}

void AudioSystem::Release() {
  if (engine::Mixer* mixer = OpenMixer()) {
    mixer->StopAll();
    // This leaves the channels at full volume, not at the player's settings; InitAudio puts those
    // back.
    for (int channel = 1; channel <= mixer->ChannelCount(); ++channel) mixer->SetVolume(channel, 1);
  }
  ReleaseTracks();
  ReleaseStreams();
}

void AudioSystem::ShutDown() {
  Release();
}

void AudioSystem::ReleaseTracks() {
  ReleaseCache(tracks);
}

void AudioSystem::ReleaseStreams() {
  ReleaseCache(streams);
}

void AudioSystem::ReleaseCache(std::map<std::string, SoundCacheEntry, std::less<>>& cache) {
  if (engine::Mixer* mixer = OpenMixer()) {
    for (const auto& [path, entry] : cache) {
      // Its last channel may carry another sound by now; that one plays on.
      if (entry.channel > 0 && entry.handle && mixer->SoundOn(entry.channel) == entry.handle) {
        mixer->Stop(entry.channel);
      }
      mixer->Dispose(entry.handle);
    }
  }
  // References handed out by LoadSound and LoadStream end here, so they must not be kept across a
  // release.
  cache.clear();
}

void AudioSystem::SetVolumes(double sfx, double music) {
  SetSFXVolume(sfx);
  SetMusicVolume(music);
}

SoundCacheEntry& AudioSystem::Load(std::map<std::string, SoundCacheEntry, std::less<>>& cache,
                                   const std::string& path, const std::string& extension) {
  SoundCacheEntry entry;
  const std::string file = path + extension;
  if (engine::Mixer* mixer = OpenMixer()) {
    if (const auto found = engine::FilePath(file, engine::Directory::kResources)) {
      entry.handle = mixer->Load(*found);
    } else {
      engine::Log("Missing sound file '{}'", file);
    }
  }
  // A failed load is cached too, so a missing file is looked for once per scene, not at every play.
  auto& slot = cache[path];
  // Reached when a path is loaded again while cached: the handle about to be replaced is disposed
  // of first, as no entry would refer to it afterwards.
  if (slot.handle) {
    if (engine::Mixer* mixer = OpenMixer()) mixer->Dispose(slot.handle);
  }
  slot = entry;
  return slot;
}

SoundCacheEntry& AudioSystem::LoadSound(const std::string& path) {
  return Load(tracks, path, soundsFileExt);
}

SoundCacheEntry& AudioSystem::LoadStream(const std::string& path) {
  return Load(streams, path, streamsFileExt);
}

int AudioSystem::Play(SoundCacheEntry& entry, bool loop, std::optional<double> volume) {
  engine::Mixer* mixer = OpenMixer();
  if (!mixer) return -1;
  // A looping sound that already runs is not started twice. The channel must still carry this sound:
  // after a stop it may have gone to another.
  if (loop && entry.channel > 0 && mixer->IsPlaying(entry.channel) &&
      mixer->SoundOn(entry.channel) == entry.handle) {
    return entry.channel;
  }
  if (!entry.handle) return -1;
  engine::PlayRequest request{.loops = loop ? -1 : 0};
  if (volume) {
    // The caller's volume scales the effect volume: 0.5 with a setting of 0.75 plays at 0.375.
    request.volume = static_cast<float>(*volume * this->volume.sfx);
    // The channel will serve other sounds, so it gets the plain effect volume back at the end. The
    // setting is read at that moment, which picks up a change made during playback, and the
    // captured object must outlive the sound.
    request.onEnd = [this](int channel) {
      if (engine::Mixer* m = engine::CurrentMixer())
        m->SetVolume(channel, static_cast<float>(this->volume.sfx));
    };
  }
  const auto channel = mixer->Play(entry.handle, request);
  if (!channel) return -1;
  // Only the latest channel is remembered, so a one-shot started twice is known by its second
  // channel.
  entry.channel = *channel;
  return *channel;
}

int AudioSystem::PlaySound(const std::string& path, bool loop, std::optional<double> volume) {
  const auto cached = tracks.find(path);
  SoundCacheEntry& entry = cached != tracks.end() ? cached->second : LoadSound(path);
  return Play(entry, loop, volume);
}

int AudioSystem::PlayStream(const std::string& path, bool loop) {
  const auto cached = streams.find(path);
  SoundCacheEntry& entry = cached != streams.end() ? cached->second : LoadStream(path);
  return Play(entry, loop, std::nullopt);
}

int AudioSystem::PlayMusic(const std::string& path, bool loop, int channel) {
  const auto cached = streams.find(path);
  SoundCacheEntry& entry = cached != streams.end() ? cached->second : LoadStream(path);
  engine::Mixer* mixer = OpenMixer();
  if (!mixer || !entry.handle) return -1;
  const auto played = mixer->Play(entry.handle, {.channel = channel, .loops = loop ? -1 : 0});
  if (!played) return -1;
  entry.channel = *played;
  return *played;
}

int PlaySound(std::string_view name, bool loop, std::optional<double> volume) {
  return gAudioSystem.PlaySound(AudioPath(name), loop, volume);
}

int PlayStream(std::string_view name, bool loop) {
  return gAudioSystem.PlayStream(AudioPath(name), loop);
}

int PlayMusic(std::string_view name, bool loop, int channel) {
  // A fade of 0 ends what the channel carries before the new music asks for it. The method of the
  // same name does not do this itself.
  StopSound(channel, 0);
  return gAudioSystem.PlayMusic(AudioPath(name), loop, channel);
}

void PauseSound(int channel, bool pause) {
  engine::Mixer* mixer = OpenMixer();
  if (!mixer) return;
  // Channel 0 stands for all channels here.
  if (channel == 0) {
    pause ? mixer->PauseAll() : mixer->ResumeAll();
  } else {
    pause ? mixer->Pause(channel) : mixer->Resume(channel);
  }
}

void StopSound(int channel, double seconds) {
  // Unlike in PauseSound, 0 does not mean every channel; it is logged and refused.
  if (channel <= 0) {
    engine::Log("StopSound: audio track '{}' not found", channel);
    return;
  }
  // The mixer counts in milliseconds: 0.5 seconds becomes 500.
  if (engine::Mixer* mixer = OpenMixer()) mixer->FadeOut(channel, seconds * 1000);
}

void PanSound(int /*channel*/, double /*pan*/) {}

void SetAudioVolume(double volume, std::optional<int> channel) {
  engine::Mixer* mixer = OpenMixer();
  if (!mixer) return;
  if (channel) {
    mixer->SetVolume(*channel, static_cast<float>(volume));
  } else {
    mixer->SetMasterVolume(static_cast<float>(volume));
  }
}

double GetAudioVolume(std::optional<int> channel) {
  engine::Mixer* mixer = OpenMixer();
  if (!mixer) return 0;
  return channel ? mixer->Volume(*channel) : mixer->MasterVolume();
}

void SetMusicVolume(double volume) {
  SetAudioVolume(volume, kMusicChannel);
}

void SetSFXVolume(double volume) {
  // Stored before the mixer is checked, because Play scales by this value and must find it even if
  // no mixer was open when it was set.
  gAudioSystem.volume.sfx = volume;
  engine::Mixer* mixer = OpenMixer();
  if (!mixer) return;
  // Starting at channel 2 leaves the music volume alone.
  for (int channel = kFirstEffectChannel; channel <= mixer->ChannelCount(); ++channel) {
    mixer->SetVolume(channel, static_cast<float>(volume));
  }
}

void InitAudio() {
  const AudioSettings settings = CurrentAudioSettings();
  gAudioSystem.SetVolumes(settings.sfx, settings.music);
}

void StopMusic() {
  StopSound(kMusicChannel, 0.5);
}

double GetMusicVolume() {
  return GetAudioVolume(kMusicChannel);
}

double GetSFXVolume() {
  // Taken from the settings, since single effect channels can be at a volume of their own; the
  // music volume is read from its channel instead.
  return CurrentAudioSettings().sfx;
}

int PlayMusicContinuos(std::string_view name) {
  // Goes straight to the method, without the StopSound of PlayMusic, so a busy channel is left to
  // the mixer to deal with.
  return gAudioSystem.PlayMusic(AudioPath(name), true, kMusicChannel);
}

void PreloadAudioResources(const std::vector<std::string>& names) {
  for (const auto& name : names) {
    // Loading a cached path would replace its entry and dispose of a handle that may be playing. A
    // failed load counts as cached and is not tried again.
    if (!gAudioSystem.tracks.contains(AudioPath(name))) gAudioSystem.LoadSound(AudioPath(name));
  }
}

void PreloadMusic(std::string_view name) {
  if (!gAudioSystem.streams.contains(AudioPath(name))) gAudioSystem.LoadStream(AudioPath(name));
}

void PrefetchMusic(std::string_view name) {
  engine::Mixer* mixer = engine::CurrentMixer();
  const auto file =
      engine::FilePath(AudioPath(name) + gAudioSystem.streamsFileExt, engine::Directory::kResources);
  // Nothing enters the stream cache here, so a later play still goes through LoadStream.
  if (mixer && file) mixer->Prefetch(*file);
}

void ReleaseMusic() {
  // Empties the whole stream cache, including what PlayStream loaded.
  gAudioSystem.ReleaseStreams();
}

}  // namespace tessel
