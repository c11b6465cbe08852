#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <mutex>
#include <vector>

#include "engine/audio/ogg_stream.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/storage/resources.h"

namespace tilenook::SoundDevice {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAnyChannel = -1;

struct Device {
  bool isOpen = false;
  std::map<std::string, Mix_Chunk*> effects;  // null for a damaged file
  std::atomic<bool> streamsPaused = false;
  std::mutex streamsMutex;
  std::vector<OggStream*> streams;
};

Device& GetDevice() {
  static auto* device = new Device;
  return *device;
}

void MixStreams(void* /*context*/, Uint8* buffer, int length) {
  if (GetDevice().streamsPaused) return;
  const std::lock_guard lock(GetDevice().streamsMutex);
  const std::span samples(reinterpret_cast<int16_t*>(buffer), length / sizeof(int16_t));
  for (OggStream* stream : GetDevice().streams) stream->MixInto(samples);
}

Mix_Chunk* Effect(const std::string& path) {
  const auto [entry, isNew] = GetDevice().effects.try_emplace(path);
  if (isNew) {
    const std::string bytes = Resources::LoadText(path);
    entry->second =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    if (!entry->second) Log::Error("Cannot read the sound " + path + ": " + Mix_GetError());
  }
  return entry->second;
}

}  // namespace

void Open() {
  if (IsOpen()) return;
  // No changes to the format are allowed: SDL converts for a card that wants another.
  if (Mix_OpenAudioDevice(OggStream::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    Log::Warning(std::string("Playing without sound: ") + Mix_GetError());
    return;
  }
  GetDevice().isOpen = true;
  Mix_AllocateChannels(kEffectChannels);
  Mix_HookMusic(MixStreams, nullptr);
}

void Close() {
  if (!std::exchange(GetDevice().isOpen, false)) return;
  Mix_HookMusic(nullptr, nullptr);
  for (const auto& [path, chunk] : std::exchange(GetDevice().effects, {})) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool IsOpen() { return GetDevice().isOpen; }

void PlayEffect(const std::string& path, float volume) {
  Mix_Chunk* chunk = IsOpen() ? Effect(path) : nullptr;
  if (!chunk) return;
  int channel = Mix_GroupAvailable(kAnyChannel);
  if (channel < 0) channel = std::max(Mix_GroupOldest(kAnyChannel), 0);
  Mix_Volume(channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
  Mix_PlayChannel(channel, chunk, 0);
}

void AddStream(OggStream& stream) {
  const std::lock_guard lock(GetDevice().streamsMutex);
  GetDevice().streams.push_back(&stream);
}

void RemoveStream(OggStream& stream) {
  const std::lock_guard lock(GetDevice().streamsMutex);
  std::erase(GetDevice().streams, &stream);
}

void PauseStreams(bool paused) { GetDevice().streamsPaused = paused; }

}  // namespace tilenook::SoundDevice
