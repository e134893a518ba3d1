#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* name() const = 0;
  virtual void Start(AudioSource&) {}
  virtual void Stop(AudioSource&) {}
  virtual void SetVolume(AudioSource&, float) {}
  // Whether SetVolume does anything: a backend that sounds nothing spares each
  // frame the volume of every playing source.
  virtual bool TakesVolume() const { return false; }
  // The play position jumped back to the clip's start.
  virtual void Wrapped(AudioSource&) {}
};

class SilentBackend : public Backend {
 public:
  const char* name() const override { return "silent"; }
};

// One mixer channel per playing source. A chunk points into the clip's samples
// from the play position, so resuming mid-clip needs no copy.
class MixerBackend : public Backend {
 public:
  static constexpr int kChannels = 64;
  MixerBackend() {
    Mix_AllocateChannels(kChannels);
    chunks_.resize(kChannels, nullptr);
    looping_.resize(kChannels, false);
    resampled_.resize(kChannels);
  }
  ~MixerBackend() override {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  const char* name() const override { return "sdl_mixer"; }

  void Start(AudioSource& source) override {
    Stop(source);
    const auto& clip = source.clip;
    if (!clip || clip->samples().empty()) return;
    int channel = FreeChannel();
    if (channel < 0) return;
    size_t frame = std::min(static_cast<size_t>(source.time() * AudioClip::kFrequency), clip->frameCount());
    size_t offset = frame * AudioClip::kChannels;
    if (offset >= clip->samples().size()) return;
    const int16_t* data = clip->samples().data() + offset;
    size_t count = clip->samples().size() - offset;
    // The mixer has no pitch of its own: a pitched sound plays a resampled copy.
    float rate = std::abs(source.pitch);
    if (std::abs(rate - 1.0f) > 0.001f) {
      Resample(data, count / AudioClip::kChannels, std::max(rate, 0.01f), resampled_[channel]);
      data = resampled_[channel].data();
      count = resampled_[channel].size();
      if (count == 0) return;
    }
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(data));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(count * sizeof(int16_t)));
    if (!chunk) return;
    chunks_[channel] = chunk;
    // A loop that starts mid-clip plays once from there; the system restarts it from 0.
    int loops = source.loop && offset == 0 ? -1 : 0;
    Mix_Volume(channel, Volume(source.EffectiveVolume()));
    if (Mix_PlayChannel(channel, chunk, loops) < 0) {
      Mix_FreeChunk(chunk);
      chunks_[channel] = nullptr;
      return;
    }
    source.channel = channel;
    looping_[channel] = loops != 0;
  }

  void Wrapped(AudioSource& source) override {
    if (source.channel < 0 || !looping_[source.channel]) Start(source);
  }

  void Stop(AudioSource& source) override {
    if (source.channel < 0) return;
    Mix_HaltChannel(source.channel);
    if (chunks_[source.channel]) Mix_FreeChunk(chunks_[source.channel]);
    chunks_[source.channel] = nullptr;
    resampled_[source.channel].clear();
    source.channel = -1;
  }

  bool TakesVolume() const override { return true; }
  void SetVolume(AudioSource& source, float volume) override {
    if (source.channel >= 0) Mix_Volume(source.channel, Volume(volume));
  }

 private:
  static int Volume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
  // Linear interpolation of interleaved stereo frames at `rate` source frames per output frame.
  static void Resample(const int16_t* frames, size_t frameCount, float rate, std::vector<int16_t>& out) {
    out.clear();
    if (frameCount < 2) return;
    size_t outFrames = static_cast<size_t>((frameCount - 1) / rate);
    out.resize(outFrames * AudioClip::kChannels);
    for (size_t i = 0; i < outFrames; ++i) {
      double position = i * static_cast<double>(rate);
      size_t index = static_cast<size_t>(position);
      float t = static_cast<float>(position - index);
      for (int c = 0; c < AudioClip::kChannels; ++c) {
        float a = frames[index * AudioClip::kChannels + c], b = frames[(index + 1) * AudioClip::kChannels + c];
        out[i * AudioClip::kChannels + c] = static_cast<int16_t>(a + (b - a) * t);
      }
    }
  }
  int FreeChannel() {
    for (int i = 0; i < kChannels; ++i)
      if (!chunks_[i]) return i;
    return -1;
  }
  std::vector<Mix_Chunk*> chunks_;
  std::vector<bool> looping_;
  std::vector<std::vector<int16_t>> resampled_;
};

std::unique_ptr<Backend>& Current() {
  static std::unique_ptr<Backend> backend = std::make_unique<SilentBackend>();
  return backend;
}

std::unique_ptr<Backend> OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("[Audio] No audio device, playing silently: ") + SDL_GetError());
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  // The dummy driver discards everything: the silent backend does the same for less.
  if (driver && std::strcmp(driver, "dummy") == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Log::Info("[Audio] Dummy audio driver: playing silently.");
    return nullptr;
  }
  if (Mix_OpenAudio(AudioClip::kFrequency, AUDIO_S16SYS, AudioClip::kChannels, 1024) != 0) {
    Log::Warning(std::string("[Audio] Cannot open the audio device, playing silently: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<MixerBackend>();
}

}  // namespace

void AudioSystem::Init(bool openDevice) {
  Current().reset();
  std::unique_ptr<Backend> backend = openDevice ? OpenMixer() : nullptr;
  Current() = backend ? std::move(backend) : std::make_unique<SilentBackend>();
}

void AudioSystem::Shutdown() {
  for (AudioSource* source : AudioSource::All()) Current()->Stop(*source);
  Current() = std::make_unique<SilentBackend>();
}

bool AudioSystem::HearsPlaces() { return Current()->TakesVolume() || AudioCapture::IsRecording(); }

const char* AudioSystem::BackendName() { return Current()->name(); }

void AudioSystem::OnPlay(AudioSource& source) {
  source.restartRequested = false;
  Current()->Start(source);
}

void AudioSystem::OnStop(AudioSource& source) { Current()->Stop(source); }

void AudioSystem::Update() {
  const float dt = Time::unscaledDeltaTime;
  // The sources playing now, in the order they were made: most sources of a
  // scene stand silent. Gathered again only once one was made or destroyed, or
  // started or stopped; nothing in this pass starts one that was silent.
  static std::vector<AudioSource*> sources;
  static uint64_t gathered = ~0ull;
  if (gathered != AudioSource::PlayingChanges()) {
    sources.clear();
    for (AudioSource* source : AudioSource::All())
      if (source->isPlaying()) sources.push_back(source);
    gathered = AudioSource::PlayingChanges();
  }
  AudioCapture::Record(sources, dt);
  for (AudioSource* source : sources) {
    if (!source->isPlaying()) continue;
    if (source->restartRequested) {
      source->restartRequested = false;
      Current()->Start(*source);
    }
    // A clip started during this frame has not sounded yet.
    if (source->startedFrame != Time::frameCount) {
      float before = source->time();
      source->AdvanceTime(dt * std::abs(source->pitch));
      // Wrapped around: a loop that began mid-clip now loops from the start.
      if (source->isPlaying() && source->loop && source->time() < before) Current()->Wrapped(*source);
    }
    if (source->isPlaying() && Current()->TakesVolume()) Current()->SetVolume(*source, source->EffectiveVolume());
  }
}

}  // namespace engine
