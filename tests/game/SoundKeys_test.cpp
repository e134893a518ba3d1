// Every sound key the game plays has an authored sound, loud enough to hear and
// short enough not to pile up; the music loops are quieter than the effects and
// end where they begin, so a repeat has no click. The key table also guards the
// code: a key passed as a literal anywhere under src/ must be in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/Paths.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/audio/AudioClipSO.h"
#include "support/LogCapture.h"

namespace {

struct SoundKey {
  const char* key;
  size_t variants;  // played at random or in turn: more than one, so repeats vary
};

const SoundKey kSoundKeys[] = {
    {"hit", 1},   {"sheildHit", 1}, {"sheildUp", 1}, {"plant", 1},       {"move", 1},    {"draw", 3},
    {"draw2", 3}, {"tap", 3},       {"tap_LP", 1},   {"pop1", 1},        {"bonk", 1},    {"Electricity", 1},
    {"upgrade", 1}, {"error", 1},   {"lose", 1},     {"splash", 1},      {"groan", 3},
};

const char* const kMusic[] = {"Music/Lawn",     "Music/Pool",  "Music/Night", "Music/Menu",
                              "Music/Store",    "Music/Campfire", "Music/Event", "Music/Boss"};

float PeakDb(const engine::AudioClip& clip) {
  int peak = 1;
  for (int16_t s : clip.samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return 20.0f * std::log10(static_cast<float>(peak) / 32768.0f);
}

class SoundKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  }
  void TearDown() override { engine::Paths::SetAssetRoot(previous_); }

 private:
  std::filesystem::path previous_;
};

TEST_F(SoundKeys, EveryKeyHasAShortClearSoundPerVariant) {
  testsupport::LogCapture log;
  for (const SoundKey& row : kSoundKeys) {
    auto sound = Quillmoor::Audio::AudioClipSO::Load(Quillmoor::Audio::Audio3DManager::AudioAssetsPath + "/" + row.key);
    ASSERT_TRUE(sound) << row.key;
    EXPECT_EQ(sound->name, row.key);
    EXPECT_EQ(sound->audios.size(), row.variants) << row.key;
    for (const auto& clip : sound->audios) {
      EXPECT_GT(clip->length(), 0.1f) << clip->name();
      EXPECT_LE(clip->length(), 1.0f) << clip->name();
      EXPECT_GT(PeakDb(*clip), -7.0f) << clip->name();
      EXPECT_LT(PeakDb(*clip), -1.0f) << clip->name();
    }
  }
  for (auto& [level, line] : log.Lines()) ADD_FAILURE() << line;
}

TEST_F(SoundKeys, MusicLoopsAreQuieterAndMeetTheirStart) {
  for (const char* path : kMusic) {
    auto clip = engine::AudioClip::Load(path);
    ASSERT_TRUE(clip) << path;
    EXPECT_GE(clip->length(), 8.0f) << path;
    EXPECT_LE(clip->length(), 16.0f) << path;
    EXPECT_LT(PeakDb(*clip), -6.0f) << path;
    // The step from the last frame back to the first is no bigger than a quiet
    // step inside the music (1 % of full scale).
    const auto& s = clip->samples();
    for (int channel = 0; channel < engine::AudioClip::kChannels; ++channel)
      EXPECT_LE(std::abs(s[s.size() - engine::AudioClip::kChannels + channel] - s[channel]), 328) << path;
  }
}

TEST_F(SoundKeys, EveryKeyPlayedInTheCodeIsInTheTable) {
  std::set<std::string> known;
  for (const SoundKey& row : kSoundKeys) known.insert(row.key);
  const std::regex call(R"((PlaySound|Play(Random|Ordered)?AtPosition|PlayAttached)\(\s*"([^"]*)\")");
  const std::filesystem::path src = std::filesystem::path(THORNVALE_SOURCE_ASSETS).parent_path() / "src";
  ASSERT_TRUE(std::filesystem::is_directory(src));
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    const std::string code = text.str();
    for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it, ++found)
      EXPECT_TRUE(known.count((*it)[3].str())) << entry.path().filename() << " plays \"" << (*it)[3] << '"';
  }
  EXPECT_GT(found, 0);
}

}  // namespace
