/*
 * Runs SDL_mixer: short effects play on its channels from a cache of decoded chunks, while long
 * streams are mixed by hand in the music hook. Open installs that hook and Close removes it;
 * without an open device PlayEffect and ForgetEffects do nothing. The mixer calls MixStreams on
 * its audio thread, so a mutex guards the list of streams and the pause flag is atomic. The cache
 * of effects has no lock, so its callers must share one thread.
 */
#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "engine/audio/ogg_stream.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/storage/resources.h"

namespace tilenook::SoundDevice {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAnyChannel = -1;

struct Effect {
  Mix_Chunk* chunk = nullptr;  // null for a damaged file
  double lastPlayed = 0;       // by the unscaled clock
};

struct Device {
  bool isOpen = false;
  std::map<std::string, Effect> effects;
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
  // Held through the whole mix, so once RemoveStream returns, the stream it took out is no longer
  // being read and its owner may destroy it.
  const std::lock_guard lock(GetDevice().streamsMutex);
  const std::span samples(reinterpret_cast<int16_t*>(buffer), length / sizeof(int16_t));
  for (OggStream* stream : GetDevice().streams) stream->MixInto(samples);
}

Mix_Chunk* Decoded(const std::string& path) {
  const auto [entry, isNew] = GetDevice().effects.try_emplace(path);
  Effect& effect = entry->second;
  effect.lastPlayed = Time::UnscaledNow();
  // Only the first request decodes. A damaged file keeps its null entry and is not tried again.
  if (isNew) {
    const std::string bytes = Resources::LoadText(path);
    effect.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    if (!effect.chunk) Log::Error("Cannot read the sound " + path + ": " + Mix_GetError());
  }
  return effect.chunk;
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
  // The cache is emptied too, so that a later Open decodes afresh instead of finding freed chunks.
  for (const auto& [path, effect] : std::exchange(GetDevice().effects, {})) Mix_FreeChunk(effect.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool IsOpen() { return GetDevice().isOpen; }

void PlayEffect(const std::string& path, float volume) {
  Mix_Chunk* chunk = IsOpen() ? Decoded(path) : nullptr;
  if (!chunk) return;
  int channel = Mix_GroupAvailable(kAnyChannel);
  // With all 32 channels busy, the effect that started first is cut off.
  if (channel < 0) channel = std::max(Mix_GroupOldest(kAnyChannel), 0);
  // A channel keeps its volume from one sound to the next, so it is set each time.
  Mix_Volume(channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
  Mix_PlayChannel(channel, chunk, 0);
}

void ForgetEffects(double unplayedSeconds) {
  if (!IsOpen()) return;
  // Freeing a chunk stops the channels that play it, so these are spared.
  std::set<Mix_Chunk*> sounding;
  for (int channel = 0; channel < kEffectChannels; ++channel) {
    if (Mix_Playing(channel) != 0) sounding.insert(Mix_GetChunk(channel));
  }
  // At 500 seconds with 180 allowed this is 320: an effect last played at 300 goes, one at 350
  // stays.
  const double playedSince = Time::UnscaledNow() - unplayedSeconds;
  // A damaged file stays known, so that it is reported once.
  std::erase_if(GetDevice().effects, [&](const auto& entry) {
    const Effect& effect = entry.second;
    if (!effect.chunk || effect.lastPlayed > playedSince || sounding.contains(effect.chunk)) return false;
    Mix_FreeChunk(effect.chunk);
    return true;
  });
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
