/*
 * Plays sounds on numbered channels through one of two backends: the audio device or, when silent,
 * a clock that works out when each sound would have ended. The public methods check handles and
 * channel numbers, then go through State, which chooses between the two. A started play joins its
 * channel's queue. Ends from either backend collect until Update matches them to the queued plays
 * and runs the callbacks. Update must therefore run regularly: until it does, a channel that has
 * played is not free for the automatic choice.
 */
#include "engine/mixer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/mixer_device.h"

namespace engine {
namespace {

// The end time of an endless silent loop. It is never due, and pausing and resuming keep it
// infinite, since adding or subtracting a finite time changes nothing.
constexpr double kForever = std::numeric_limits<double>::infinity();

Mixer* current_mixer = nullptr;

float Clamp01(float v) {
  return std::clamp(v, 0.f, 1.f);
}

}  // namespace

struct Mixer::State {
  struct LoadedSound {
    mixer_device::Chunk chunk;
    double lengthMs = 0;
  };

  // A play whose end has not been reported yet.
  struct Play {
    SoundId sound = 0;
    std::function<void(int)> onEnd;
  };

  struct Channel {
    float volume = 1;
    // Started plays, oldest first. The device reports ends in the order of the plays on a channel, so
    // each reported end belongs to the front one. The channel is free for the automatic choice only when
    // this is empty.
    std::deque<Play> plays;
    // The silent mixer's clock for the newest play.
    bool active = false;
    bool paused = false;
    double endMs = 0;        // while running
    double remainingMs = 0;  // while paused
  };

  MixerOptions options;
  bool silent = false;
  std::unique_ptr<mixer_device::Device> device;  // in silent mode only for decoding, on the dummy driver
  int reserved = 0;
  float master = 1;
  SoundId nextSound = 1;
  std::unordered_map<SoundId, LoadedSound> sounds;
  std::vector<Channel> channels;  // [0] unused: channels count from 1
  std::vector<int> silentEnded;   // the silent mixer's reported ends, as the device's queue
  // The one file being decoded ahead, and its decode: the error, if any, is said when it is loaded.
  struct Prefetched {
    std::filesystem::path path;
    // Must stay declared before the future. Members are destroyed in reverse order, and a future
    // from std::async waits for its worker when destroyed, so the string outlives the writes to
    // it.
    std::string error;
    std::future<std::optional<mixer_device::Decoded>> decoded;
  };
  std::unique_ptr<Prefetched> prefetched;

  // With 32 channels the vector has 33 entries, and 32 is the last valid number.
  bool Valid(int channel) const { return channel >= 1 && channel < static_cast<int>(channels.size()); }

  bool CheckChannel(int channel, const char* operation) const {
    if (Valid(channel)) return true;
    Log("Mixer.{}: no channel {}", operation, channel);
    return false;
  }

  // Like the State methods below, this indexes channels without a check. Callers pass numbers that
  // were validated or that come from a loop over 1..ChannelCount().
  bool IsPlaying(int channel) const {
    if (silent) return channels[channel].active;
    return device->IsPlaying(channel);
  }

  // The device gets the product: a channel at 0.5 under a master of 0.4 plays at 0.2. The
  // channel's own volume stays as set, so a later master change loses nothing.
  void ApplyVolume(int channel) {
    if (!silent) device->SetVolume(channel, channels[channel].volume * master);
  }

  // The callback does not run here but in Update. In silent mode the check for a playing channel
  // also keeps a second Stop from queueing a second end for the same play.
  void Stop(int channel) {
    if (!IsPlaying(channel)) return;
    if (!silent) return device->Halt(channel);
    channels[channel].active = false;
    silentEnded.push_back(channel);
  }

  void Pause(int channel) {
    if (!silent) return device->Pause(channel);
    Channel& c = channels[channel];
    if (!c.active || c.paused) return;
    c.paused = true;
    // A sound due at 5000 and paused at 3000 keeps 2000 ms; resumed at 9000, it is due at 11000.
    c.remainingMs = c.endMs - NowMs();
  }

  void Resume(int channel) {
    if (!silent) return device->Resume(channel);
    Channel& c = channels[channel];
    if (!c.active || !c.paused) return;
    c.paused = false;
    c.endMs = NowMs() + c.remainingMs;
  }

  void FadeOut(int channel, double ms) {
    if (!IsPlaying(channel)) return;
    // SDL_mixer leaves a channel at volume 0 running forever when asked to fade it: stop it instead.
    if (ms <= 0 || channels[channel].volume * master <= 0) return Stop(channel);
    if (!silent) return device->FadeOut(channel, static_cast<int>(std::lround(ms)));
    Channel& c = channels[channel];
    // A fade can only bring the end forward: with 500 ms left, a fade of 2000 ms still ends after
    // 500. An endless loop gets a finite end here. A paused channel's fade time starts to count
    // when it resumes.
    if (c.paused) {
      c.remainingMs = std::min(c.remainingMs, ms);
    } else {
      c.endMs = std::min(c.endMs, NowMs() + ms);
    }
  }

  // Ends the silent channels whose time has come, earliest first.
  void EndSilentChannelsDue() {
    const double now = NowMs();
    std::vector<int> due;
    for (int i = 1; i < static_cast<int>(channels.size()); ++i) {
      const Channel& c = channels[i];
      if (c.active && !c.paused && c.endMs <= now) due.push_back(i);
    }
    // Channels due at the same moment keep their numeric order, so runs repeat exactly: ends at
    // 120, 100 and 120 on channels 1, 2 and 3 are reported as 2, 1, 3.
    std::stable_sort(due.begin(), due.end(),
                     [&](int a, int b) { return channels[a].endMs < channels[b].endMs; });
    for (int i : due) {
      channels[i].active = false;
      silentEnded.push_back(i);
    }
  }
};

Mixer::Mixer(const MixerOptions& options) : state_(std::make_unique<State>()) {
  // Fatal throws, and a constructor that throws never reaches its own destructor, so the mixer
  // already open stays the current one.
  if (current_mixer) Fatal("Mixer: a mixer is open already");
  state_->options = options;
  state_->options.channels = std::max(1, options.channels);
  state_->channels.resize(static_cast<std::size_t>(state_->options.channels) + 1);
  if (options.mode == MixerMode::kDevice) {
    state_->device = mixer_device::Device::Open(options.frequencyHz, state_->options.channels, false);
    if (!state_->device) Log("No audio device: the game runs silent");
  }
  // Reached both when silence was asked for and when the device did not open. If this second Open
  // fails too, the mixer still runs, but Load returns 0.
  if (!state_->device) {
    state_->silent = true;
    state_->device = mixer_device::Device::Open(options.frequencyHz, state_->options.channels, true);
    if (!state_->device) Log("No sound decoder: every sound fails to load");
  }
  current_mixer = this;
}

// Callbacks of plays not yet reported are dropped, since only Update runs them.
Mixer::~Mixer() {
  // Chunks go before the device that decoded them.
  state_->sounds.clear();
  state_->device.reset();
  current_mixer = nullptr;
}

Mixer* CurrentMixer() {
  return current_mixer;
}

bool Mixer::IsSilent() const {
  return state_->silent;
}

int Mixer::ChannelCount() const {
  return state_->options.channels;
}

void Mixer::ReserveChannels(int count) {
  state_->reserved = std::clamp(count, 0, ChannelCount());
}

int Mixer::ReservedChannels() const {
  return state_->reserved;
}

SoundId Mixer::Load(const std::filesystem::path& path) {
  if (!state_->device) {
    Log("Cannot load the sound '{}': no decoder", path.string());
    return 0;
  }
  std::optional<mixer_device::Decoded> decoded;
  // Paths are compared as written, not by the file they lead to: after a prefetch of "a.ogg",
  // loading "./a.ogg" decodes again.
  if (const auto& ahead = state_->prefetched; ahead && ahead->path == path) {
    // Waits if the worker is still decoding, so the error can be read afterwards. A future gives
    // its result only once, which is why the prefetch is dropped below whether it succeeded or
    // not.
    decoded = ahead->decoded.get();
    if (!decoded) Log("Cannot load the sound '{}': {}", path.string(), ahead->error);
    state_->prefetched.reset();
  } else {
    decoded = state_->device->Load(path);
  }
  if (!decoded) return 0;
  const SoundId id = state_->nextSound++;
  state_->sounds.emplace(id, State::LoadedSound{std::move(decoded->chunk), decoded->lengthMs});
  return id;
}

void Mixer::Prefetch(const std::filesystem::path& path) {
  if (!state_->device) return;
  // The one before is waited for before it goes, so that no decode outlives what it writes to.
  state_->prefetched.reset();
  auto ahead = std::make_unique<State::Prefetched>();
  ahead->path = path;
  // The worker writes to the error string through its address. That address holds when ahead is
  // moved into prefetched, because only the pointer moves, not the object.
  ahead->decoded = std::async(
      std::launch::async,
      [device = state_->device.get(), path, error = &ahead->error] { return device->Decode(path, *error); });
  state_->prefetched = std::move(ahead);
}

void Mixer::Dispose(SoundId sound) {
  if (!IsLoaded(sound)) return;
  // Channels stop before the chunk is freed, as they would otherwise play from released memory.
  // Their plays stay queued, so the end callbacks still run in Update.
  for (int channel = 1; channel <= ChannelCount(); ++channel) {
    if (SoundOn(channel) == sound) state_->Stop(channel);
  }
  state_->sounds.erase(sound);
}

bool Mixer::IsLoaded(SoundId sound) const {
  return state_->sounds.contains(sound);
}

double Mixer::LengthMs(SoundId sound) const {
  const auto it = state_->sounds.find(sound);
  return it == state_->sounds.end() ? 0 : it->second.lengthMs;
}

std::optional<int> Mixer::Play(SoundId sound, const PlayRequest& request) {
  State& s = *state_;
  const auto found = s.sounds.find(sound);
  if (found == s.sounds.end()) return std::nullopt;

  int channel = 0;
  if (request.channel) {
    if (!s.CheckChannel(*request.channel, "Play")) return std::nullopt;
    channel = *request.channel;
    // The replaced play stays at the front of the queue until Update reports its end; the new one
    // lines up behind it.
    s.Stop(channel);
  } else {
    for (int i = s.reserved + 1; i <= ChannelCount() && !channel; ++i) {
      // A channel that went silent but whose end is unreported still has a queued play, so it is
      // passed over.
      if (s.channels[i].plays.empty() && !s.IsPlaying(i)) channel = i;
    }
    if (!channel) return std::nullopt;
  }

  State::Channel& c = s.channels[channel];
  // The volume stays with the channel, so later plays that give none inherit it.
  if (request.volume) c.volume = Clamp01(*request.volume);
  s.ApplyVolume(channel);
  if (s.silent) {
    const double length = found->second.lengthMs;
    c.active = true;
    c.paused = false;
    // Loops are extra passes: a 300 ms sound with loops = 2 ends after 900 ms.
    c.endMs = request.loops < 0 ? kForever : NowMs() + length * (request.loops + 1);
  } else if (!s.device->Play(channel, found->second.chunk.get(), request.loops)) {
    return std::nullopt;
  }
  // Queued only once the play has started. An entry for a failed start would have no end of its
  // own and would take the next one reported.
  c.plays.push_back({sound, request.onEnd});
  return channel;
}

bool Mixer::IsPlaying(int channel) const {
  return state_->Valid(channel) && state_->IsPlaying(channel);
}

bool Mixer::IsPaused(int channel) const {
  if (!IsPlaying(channel)) return false;
  return state_->silent ? state_->channels[channel].paused : state_->device->IsPaused(channel);
}

SoundId Mixer::SoundOn(int channel) const {
  if (!IsPlaying(channel)) return 0;
  const auto& plays = state_->channels[channel].plays;
  // The newest play is the one being heard; those before it have ended and only await their
  // report.
  return plays.empty() ? 0 : plays.back().sound;
}

void Mixer::Pause(int channel) {
  if (state_->CheckChannel(channel, "Pause")) state_->Pause(channel);
}

void Mixer::Resume(int channel) {
  if (state_->CheckChannel(channel, "Resume")) state_->Resume(channel);
}

void Mixer::Stop(int channel) {
  if (state_->CheckChannel(channel, "Stop")) state_->Stop(channel);
}

void Mixer::FadeOut(int channel, double ms) {
  if (state_->CheckChannel(channel, "FadeOut")) state_->FadeOut(channel, ms);
}

void Mixer::PauseAll() {
  for (int channel = 1; channel <= ChannelCount(); ++channel) state_->Pause(channel);
}

// Also resumes channels that were paused one by one, since nothing records which ones PauseAll
// paused.
void Mixer::ResumeAll() {
  for (int channel = 1; channel <= ChannelCount(); ++channel) state_->Resume(channel);
}

void Mixer::StopAll() {
  for (int channel = 1; channel <= ChannelCount(); ++channel) state_->Stop(channel);
}

void Mixer::FadeOutAll(double ms) {
  for (int channel = 1; channel <= ChannelCount(); ++channel) state_->FadeOut(channel, ms);
}

void Mixer::SetVolume(int channel, float volume) {
  if (!state_->CheckChannel(channel, "SetVolume")) return;
  state_->channels[channel].volume = Clamp01(volume);
  state_->ApplyVolume(channel);
}

float Mixer::Volume(int channel) const {
  return state_->Valid(channel) ? state_->channels[channel].volume : 0;
}

void Mixer::SetMasterVolume(float volume) {
  state_->master = Clamp01(volume);
  for (int channel = 1; channel <= ChannelCount(); ++channel) state_->ApplyVolume(channel);
}

float Mixer::MasterVolume() const {
  return state_->master;
}

void Mixer::Update() {
  State& s = *state_;
  std::vector<int> ended;
  if (s.silent) {
    s.EndSilentChannelsDue();
    ended = std::exchange(s.silentEnded, {});
  } else {
    ended = s.device->TakeEnded();
  }
  // The callbacks are moved out of the queues before the first one runs. One that plays a sound
  // can thus reuse a channel that ended in this round, and one that closes the mixer leaves the
  // last loop with locals only.
  std::vector<std::pair<std::function<void(int)>, int>> callbacks;
  for (int channel : ended) {
    if (!s.Valid(channel) || s.channels[channel].plays.empty()) continue;
    auto& plays = s.channels[channel].plays;
    if (plays.front().onEnd) callbacks.emplace_back(std::move(plays.front().onEnd), channel);
    // Popped even without a callback, so that the next end on this channel meets the next play.
    plays.pop_front();
  }
  // Callbacks may play, stop or close: their own ends wait for the next Update.
  for (auto& [callback, channel] : callbacks) callback(channel);
}

}  // namespace engine
