/*
 * Makes clips from WAV files, from ready samples or as a bare length. Load and LoadFile both read
 * a file into a Pending and pass it to FromWav, which either converts it to the mixer's format
 * straight away or leaves it with the clip for ConvertNow. Load goes through a cache of file
 * contents, so several clips can share one Pending, which is why it is held as const.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <filesystem>
#include <optional>

#include <SDL.h>

#include "engine/KeptFiles.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {
// Read when a clip is made, so a change affects later loads and leaves existing clips as they are.
bool convertOnFirstUse = false;
}  // namespace

// A file's samples still in their own format, with what a later conversion needs; the path is kept
// for its error messages.
struct AudioClip::Pending {
  std::string filePath;
  SDL_AudioSpec spec{};
  std::vector<Uint8> bytes;
};

void AudioClip::SetConvertOnFirstUse(bool onFirstUse) { convertOnFirstUse = onFirstUse; }

namespace {

// The file's samples in the mixer's format, or none (logged).
std::optional<std::vector<int16_t>> Convert(const std::string& filePath, const SDL_AudioSpec& spec,
                                            const Uint8* buffer, Uint32 length) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, AudioClip::kChannels,
                        AudioClip::kFrequency) < 0) {
    Log::Error("[AudioClip] Cannot convert " + filePath + ": " + SDL_GetError());
    return std::nullopt;
  }
  // SDL converts in place, so the buffer must have room for the largest intermediate size,
  // len_mult times the input.
  std::vector<Uint8> work(static_cast<size_t>(length) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
  std::memcpy(work.data(), buffer, length);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    Log::Error("[AudioClip] Cannot convert " + filePath + ": " + SDL_GetError());
    return std::nullopt;
  }
  // The converted data may fill less than the buffer, and len_cvt gives its real size. Without a
  // conversion the copied input is already the result.
  size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
  std::vector<int16_t> samples(bytes / sizeof(int16_t));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
  return samples;
}

}  // namespace

void AudioClip::ConvertNow() const {
  // Needs a pending file, as it is used without a check. The local pointer keeps the data alive
  // while pending_ is emptied first, so a failed conversion is not tried again.
  const std::shared_ptr<const Pending> pending = std::move(pending_);
  pending_.reset();
  auto samples = Convert(pending->filePath, pending->spec, pending->bytes.data(),
                         static_cast<Uint32>(pending->bytes.size()));
  // On failure samples_ is left as it was, and the clip keeps the length worked out at loading.
  if (samples) samples_ = std::move(*samples);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(const std::string& name, std::vector<int16_t> samples) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = name;
  clip->samples_ = std::move(samples);
  clip->length_ = static_cast<float>(clip->frameCount()) / kFrequency;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silent(const std::string& name, float lengthSeconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = name;
  // The length is stored without any samples behind it.
  clip->length_ = lengthSeconds;
  return clip;
}

std::shared_ptr<const AudioClip::Pending> AudioClip::ReadWav(const std::string& filePath) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(filePath.c_str(), &spec, &buffer, &length)) {
    Log::Error("[AudioClip] Cannot read " + filePath + ": " + SDL_GetError());
    return nullptr;
  }
  auto wav = std::make_shared<AudioClip::Pending>();
  wav->filePath = filePath;
  wav->spec = spec;
  // Copied so that SDL's own buffer can be released right away.
  wav->bytes.assign(buffer, buffer + length);
  SDL_FreeWAV(buffer);
  return wav;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
  auto file = Resources::Find(resourcePath);
  if (!file) {
    Log::Warning("[Resources] Asset not found: " + resourcePath);
    return nullptr;
  }
  // The asset files' samples, read again only when a file has changed since
  // (each load is a clip of its own all the same).
  static KeptFiles<Pending> kept;
  // An unreadable file comes back as null, and the next line passes that on to the caller.
  auto wav = kept.Get(*file, [](const std::filesystem::path& path) { return ReadWav(path.string()); });
  return wav ? FromWav(std::move(wav), Resources::AssetName(resourcePath)) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& filePath, const std::string& name) {
  auto wav = ReadWav(filePath);
  return wav ? FromWav(std::move(wav), name) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::shared_ptr<const Pending> wav, const std::string& name) {
  // Bytes per frame over all channels: 16-bit stereo gives 16 / 8 * 2 = 4.
  const int frameBytes = (SDL_AUDIO_BITSIZE(wav->spec.format) / 8) * wav->spec.channels;
  // The frame size and the rate are divided by below, so a 0 in either must not enter this branch.
  if (convertOnFirstUse && frameBytes > 0 && wav->spec.freq > 0) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = name;
    // The converted length: the mixer's frames for the file's, as the converter makes them.
    const size_t frames = wav->bytes.size() / static_cast<Uint32>(frameBytes);
    // Rounded down to whole mixer frames before becoming seconds: if kFrequency is twice the
    // file's rate, 1000 file frames count as 2000. This gives the clip a length before it has
    // samples.
    clip->length_ = static_cast<float>(static_cast<size_t>(static_cast<double>(frames) * kFrequency / wav->spec.freq)) /
                    kFrequency;
    clip->pending_ = std::move(wav);
    return clip;
  }
  auto samples = Convert(wav->filePath, wav->spec, wav->bytes.data(), static_cast<Uint32>(wav->bytes.size()));
  // Here a failed conversion means no clip, whereas the deferred branch has already returned one
  // and meets the failure only in ConvertNow.
  if (!samples) return nullptr;
  return FromSamples(name, std::move(*samples));
}

}  // namespace engine
