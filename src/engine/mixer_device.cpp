#include "engine/mixer_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <mutex>
#include <utility>

#include "engine/log.h"

namespace engine::mixer_device {
namespace {

// SDL_mixer is one global object, and so is the queue its callback fills.
std::mutex ended_mutex;
std::vector<int> ended_channels;

// Runs on the audio thread, or inside a halt on the game thread. It only queues: the game runs its end
// callbacks between frames. Never call SDL_mixer while holding the lock, or the two locks could cross.
void SDLCALL OnChannelFinished(int mixChannel) {
  std::lock_guard lock(ended_mutex);
  ended_channels.push_back(mixChannel + 1);
}

}  // namespace

void ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

std::unique_ptr<Device> Device::Open(int frequencyHz, int channels, bool dummyDriver) {
  if (dummyDriver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const auto give_up = [&](const char* what) {
    Log("{}: {}", what, SDL_GetError());
    if (dummyDriver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return give_up("Cannot start the audio");
  if (Mix_OpenAudio(frequencyHz, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return give_up("Cannot open the audio device");
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log("No Ogg Vorbis decoder: {}", Mix_GetError());
  int frequency = 0, output_channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &output_channels);
  Mix_AllocateChannels(channels);
  {
    std::lock_guard lock(ended_mutex);
    ended_channels.clear();
  }
  Mix_ChannelFinished(OnChannelFinished);
  return std::unique_ptr<Device>(
      new Device(frequency, output_channels, SDL_AUDIO_BITSIZE(format) / 8, dummyDriver));
}

Device::Device(int frequencyHz, int outputChannels, int bytesPerSample, bool dummyDriver)
    : frequencyHz_(frequencyHz),
      outputChannels_(outputChannels),
      bytesPerSample_(bytesPerSample),
      dummyDriver_(dummyDriver) {}

Device::~Device() {
  // Quiet first, so that closing reports no more ends into a queue nobody reads.
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (dummyDriver_) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

std::optional<Decoded> Device::Load(const std::filesystem::path& path) {
  std::string error;
  std::optional<Decoded> decoded = Decode(path, error);
  if (!decoded) Log("Cannot load the sound '{}': {}", path.string(), error);
  return decoded;
}

std::optional<Decoded> Device::Decode(const std::filesystem::path& path, std::string& error) const {
  // The file is opened and closed here: SDL_mixer 2.6 does not close it for a file it cannot decode.
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
  Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file.get(), 0) : nullptr;
  if (!chunk) {
    error = Mix_GetError();
    return std::nullopt;
  }
  const double frames = static_cast<double>(chunk->alen) / (outputChannels_ * bytesPerSample_);
  return Decoded{Chunk(chunk), frames * 1000.0 / frequencyHz_};
}

bool Device::Play(int channel, Mix_Chunk* chunk, int loops) {
  if (Mix_PlayChannel(channel - 1, chunk, loops) < 0) {
    Log("Cannot play on channel {}: {}", channel, Mix_GetError());
    return false;
  }
  return true;
}

void Device::Halt(int channel) {
  Mix_HaltChannel(channel - 1);
}

void Device::Pause(int channel) {
  Mix_Pause(channel - 1);
}

void Device::Resume(int channel) {
  Mix_Resume(channel - 1);
}

void Device::FadeOut(int channel, int ms) {
  Mix_FadeOutChannel(channel - 1, ms);
}

void Device::SetVolume(int channel, float volume) {
  Mix_Volume(channel - 1, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool Device::IsPlaying(int channel) const {
  return Mix_Playing(channel - 1) != 0;
}

bool Device::IsPaused(int channel) const {
  return Mix_Paused(channel - 1) != 0;
}

std::vector<int> Device::TakeEnded() {
  std::lock_guard lock(ended_mutex);
  return std::exchange(ended_channels, {});
}

}  // namespace engine::mixer_device
