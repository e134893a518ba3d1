/*
 * Mixes the playing sources into one growing float buffer and turns it into 16-bit samples at the
 * end. Start opens the recording, Record appends a stretch of output for the time it is given, and
 * Stop converts and empties it; Record does nothing outside that span. The state is a single
 * recording shared by all callers. Sources are only read here, so their play positions are
 * advanced elsewhere.
 */
#include "engine/audio/AudioCapture.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

struct Recording {
  bool active = false;
  // Output frames owed so far, fractional: frames of uneven length add up exactly.
  double framesDue = 0.0;
  std::vector<float> mix;  // interleaved stereo, full scale 1
};

Recording& Current() {
  static Recording recording;
  return recording;
}

// Adds `frames` output frames of the source, starting at its play position, to `out`.
void MixSource(const AudioSource& source, size_t frames, float* out) {
  const auto& clip = source.clip;
  if (!clip || clip->frameCount() == 0) return;
  const auto& samples = clip->samples();
  const double length = static_cast<double>(clip->frameCount());
  // The sign is dropped: a pitch of -1 is mixed forwards at normal speed, and 2 steps over two
  // clip frames per output frame.
  const double step = std::abs(source.pitch);
  // Dividing by 32768 brings 16-bit samples to the buffer's full scale of 1.
  const float gain = source.EffectiveVolume() / 32768.0f;
  double position = static_cast<double>(source.time()) * AudioClip::kFrequency;
  for (size_t i = 0; i < frames; ++i, position += step) {
    if (position >= length) {
      // A one-shot that runs out leaves the rest of the stretch as the other sources made it.
      if (!source.loop) return;
      // fmod rather than one subtraction, since a high pitch on a very short clip can step past
      // several lengths at once.
      position = std::fmod(position, length);
    }
    const size_t index = static_cast<size_t>(position);
    // A loop blends its last frame into its first; a one-shot holds its last.
    const size_t next = index + 1 < clip->frameCount() ? index + 1 : (source.loop ? 0 : index);
    // At position 10.25, frames 10 and 11 are mixed with t = 0.25: samples 100 and 200 give 125.
    const float t = static_cast<float>(position - index);
    for (int c = 0; c < AudioClip::kChannels; ++c) {
      const float a = samples[index * AudioClip::kChannels + c];
      const float b = samples[next * AudioClip::kChannels + c];
      out[i * AudioClip::kChannels + c] += (a + (b - a) * t) * gain;
    }
  }
}

}  // namespace

void AudioCapture::Start() {
  Current() = Recording{};
  Current().active = true;
}

bool AudioCapture::IsRecording() { return Current().active; }

std::vector<int16_t> AudioCapture::Stop() {
  Recording recording = std::move(Current());
  Current() = Recording{};
  // A mix of 0.5 becomes 16384, and 1.5 is held to 32767.
  std::vector<int16_t> samples(recording.mix.size());
  // What a device would do past full scale: clip, not wrap.
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(std::lround(std::clamp(recording.mix[i], -1.0f, 32767.0f / 32768.0f) * 32768.0f));
  return samples;
}

void AudioCapture::Record(const std::vector<AudioSource*>& sources, float seconds) {
  Recording& recording = Current();
  if (!recording.active || seconds <= 0.0f) return;
  const size_t before = recording.mix.size() / AudioClip::kChannels;
  recording.framesDue += static_cast<double>(seconds) * AudioClip::kFrequency;
  // Only whole frames not yet written are added. At 735.4 frames per call, the first three calls
  // add 735, 735 and 736.
  const size_t frames = static_cast<size_t>(recording.framesDue) - before;
  // The new part starts at zero, so time with no sounding source is recorded as silence and the
  // stream keeps its length.
  recording.mix.resize((before + frames) * AudioClip::kChannels, 0.0f);
  // Taken after the resize, which may move the buffer.
  float* out = recording.mix.data() + before * AudioClip::kChannels;
  for (const AudioSource* source : sources)
    if (source->isPlaying() && source->startedFrame != Time::frameCount) MixSource(*source, frames, out);
}

bool AudioCapture::SaveWav(const std::filesystem::path& path, const std::vector<int16_t>& samples) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const uint32_t rate = AudioClip::kFrequency, channels = AudioClip::kChannels;
  const uint32_t blockAlign = channels * sizeof(int16_t);
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  auto u32 = [&](uint32_t v) {
    // Lowest byte first, as WAV requires, whatever the byte order of the machine.
    const char le[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(le, 4);
  };
  auto u16 = [&](uint32_t v) {
    const char le[2] = {char(v), char(v >> 8)};
    out.write(le, 2);
  };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(channels);
  u32(rate);
  u32(rate * blockAlign);
  u16(blockAlign);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  // Flushing first lets a write error still held back in the buffer show in the result.
  return static_cast<bool>(out.flush());
}

}  // namespace engine
