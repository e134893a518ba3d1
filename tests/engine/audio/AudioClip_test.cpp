#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using engine::AudioClip;

// Headless runs convert a loaded sound only when its samples are first read:
// its length is known at once and matches the converted samples, for every
// authored sound.
TEST(AudioClip, ConvertingOnFirstUseGivesTheSameLengthAndSamples) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(THORNVALE_SOURCE_ASSETS))
    if (entry.path().extension() == ".wav") files.push_back(entry.path());
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    AudioClip::SetConvertOnFirstUse(false);
    auto converted = AudioClip::LoadFile(file.string(), "eager");
    AudioClip::SetConvertOnFirstUse(true);
    auto deferred = AudioClip::LoadFile(file.string(), "deferred");
    ASSERT_TRUE(converted && deferred) << file;
    EXPECT_FLOAT_EQ(deferred->length(), converted->length()) << file;
    EXPECT_EQ(deferred->samples(), converted->samples()) << file;
    EXPECT_FLOAT_EQ(deferred->length(), static_cast<float>(deferred->frameCount()) / AudioClip::kFrequency) << file;
  }
  AudioClip::SetConvertOnFirstUse(false);
}

// A music player tells one clip from another by its address: every load is a
// clip of its own, even of a file loaded before.
TEST(AudioClip, EachLoadOfAnAssetIsAClipOfItsOwn) {
  for (bool deferred : {false, true}) {
    AudioClip::SetConvertOnFirstUse(deferred);
    auto first = AudioClip::Load("Music/Lawn");
    auto again = AudioClip::Load("Music/Lawn");
    ASSERT_TRUE(first && again);
    EXPECT_NE(first, again);
    EXPECT_EQ(first->name(), "Lawn");
    EXPECT_FLOAT_EQ(again->length(), first->length());
    EXPECT_EQ(again->samples(), first->samples());
  }
  AudioClip::SetConvertOnFirstUse(false);
}

}  // namespace
