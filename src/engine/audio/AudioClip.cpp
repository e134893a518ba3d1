#include "engine/audio/AudioClip.h"

#include <cstring>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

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
  clip->length_ = lengthSeconds;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
  auto file = Resources::Find(resourcePath);
  if (!file) {
    Log::Warning("[Resources] Asset not found: " + resourcePath);
    return nullptr;
  }
  return LoadFile(file->string(), Resources::AssetName(resourcePath));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& filePath, const std::string& name) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(filePath.c_str(), &spec, &buffer, &length)) {
    Log::Error("[AudioClip] Cannot read " + filePath + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, kChannels, kFrequency) < 0) {
    Log::Error("[AudioClip] Cannot convert " + filePath + ": " + SDL_GetError());
    SDL_FreeWAV(buffer);
    return nullptr;
  }
  std::vector<Uint8> work(static_cast<size_t>(length) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
  std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    Log::Error("[AudioClip] Cannot convert " + filePath + ": " + SDL_GetError());
    return nullptr;
  }
  size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
  std::vector<int16_t> samples(bytes / sizeof(int16_t));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
  return FromSamples(name, std::move(samples));
}

}  // namespace engine
