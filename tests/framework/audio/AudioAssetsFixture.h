// A temporary asset root holding a few sound assets and the WAV files they
// name, so the sound services load through the same path as the game:
//   hit   one 0.5 s variant
//   step  three variants step0, step1, step2 (0.2 s each), pitch 2
//   empty no variants at all
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/Paths.h"
#include "engine/audio/AudioMixer.h"
#include "framework/audio/Audio3DManager.h"
#include "support/EngineFixture.h"

namespace testsupport {

inline void WriteSilentWav(const std::filesystem::path& path, float seconds) {
  const uint32_t rate = 44100, frames = static_cast<uint32_t>(seconds * rate), bytes = frames * 4;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(2), u32(rate), u32(rate * 4), u16(4), u16(16);
  out.write("data", 4);
  u32(bytes);
  std::string silence(bytes, '\0');
  out.write(silence.data(), bytes);
}

class AudioAssetsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AudioMixer::Main().ResetParameters();
    previousRoot_ = engine::Paths::AssetRoot();
    root_ = std::filesystem::temp_directory_path() / ("thornvale-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "AudioAssets");
    std::filesystem::create_directories(root_ / "Audio");
    WriteSilentWav(root_ / "Audio/hit.wav", 0.5f);
    for (int i = 0; i < 3; ++i) WriteSilentWav(root_ / ("Audio/step" + std::to_string(i) + ".wav"), 0.2f);
    Write("AudioAssets/hit.json", R"({"audios": ["Audio/hit"]})");
    Write("AudioAssets/step.json", R"({"audios": ["Audio/step0", "Audio/step1", "Audio/step2"], "pitch": 2})");
    Write("AudioAssets/empty.json", R"({"audios": []})");
    engine::Paths::SetAssetRoot(root_);
  }
  void TearDown() override {
    engine::Paths::SetAssetRoot(previousRoot_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    EngineTest::TearDown();
    engine::AudioMixer::Main().ResetParameters();
  }
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative) << text;
  }

 private:
  std::filesystem::path root_, previousRoot_;
};

}  // namespace testsupport
