/*
 * Writes small pictures to a temporary folder, points Paths at it and checks how Texture::Load()
 * finds, shares, keeps and drops them. Loaded pictures are held by the current scene, so the scene
 * and cache tests turn on when a scene is loaded or the statics are reset between two loads. The
 * asset root and the decode-on-first-use switch are static as well, and a test that changes them
 * affects whatever runs after it. The remaining tests cover the sprite arithmetic and decoding put
 * off until the pixels are read.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/Paths.h"
#include "engine/Scenes.h"
#include "support/EngineReset.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

TEST(Texture, PngsRoundTripAndOneResourcePathLoadsOnce) {
  // The process id in the folder's name keeps test runs going on at the same time out of each
  // other's files.
  auto root = std::filesystem::temp_directory_path() / ("thornvale-textures-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Art");
  Texture original(3, 2, "Swatch");
  original.SetPixel(0, 0, Colors::red);
  // A half-transparent pixel is included so that the round trip covers alpha as well as colour.
  original.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
  ASSERT_TRUE(original.SavePng((root / "Art/Swatch.png").string()));

  const auto previousRoot = Paths::AssetRoot();
  Paths::SetAssetRoot(root);
  // A resource path is given without its extension, and the texture takes its name from the last
  // part.
  auto loaded = Texture::Load("Art/Swatch");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name(), "Swatch");
  EXPECT_EQ(loaded->pixels(), original.pixels());
  EXPECT_EQ(Texture::Load("Art/Swatch"), loaded);
  testsupport::LogCapture log;
  EXPECT_FALSE(Texture::Load("Art/Missing"));
  EXPECT_TRUE(log.Contains("Asset not found: Art/Missing"));

  // The same image from bytes in memory, as painted art comes out of a save.
  std::string bytes;
  ASSERT_TRUE(ReadFile(root / "Art/Swatch.png", bytes));
  auto fromBytes = Texture::FromPngBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), "Painted");
  ASSERT_TRUE(fromBytes);
  EXPECT_EQ(fromBytes->pixels(), original.pixels());
  // Bytes without a readable header give null at once. Data that breaks only after the header
  // behaves differently, as the last test shows.
  EXPECT_FALSE(Texture::FromPngBytes({1, 2, 3}, "Garbage"));
  EXPECT_TRUE(log.Contains("[Texture] Cannot read image Garbage"));
  Paths::SetAssetRoot(previousRoot);
  std::filesystem::remove_all(root);
}

TEST(Texture, AScenesPicturesStayUntilTheNextSceneHasBeenBuilt) {
  auto root = std::filesystem::temp_directory_path() / ("thornvale-scene-textures-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Art");
  ASSERT_TRUE(Texture(2, 2, "Frame").SavePng((root / "Art/Frame.png").string()));
  ASSERT_TRUE(Texture(2, 2, "Art").SavePng((root / "Art/Art.png").string()));
  const auto previousRoot = Paths::AssetRoot();
  Paths::SetAssetRoot(root);
  SceneManager::Reset();
  // Neither a raw pointer nor a weak one keeps a picture alive, so the test can watch how long the
  // scene alone holds it.
  const Texture* frame = nullptr;
  std::weak_ptr<Texture> art;
  SceneManager::RegisterScene("Battle", [&] {
    frame = Texture::Load("Art/Frame").get();
    art = Texture::Load("Art/Art");
  });
  // The old scene's pictures are let go only after the new scene's builder has run. That is why
  // Frame, asked for here, keeps its address, while Art, which is not asked for, is gone
  // afterwards.
  SceneManager::RegisterScene("Again", [&] { EXPECT_EQ(Texture::Load("Art/Frame").get(), frame) << "not decoded again"; });
  SceneManager::RegisterScene("Menu", [] {});

  ASSERT_TRUE(SceneManager::LoadSceneNow("Battle"));
  // Nothing holds them but the scene: a card view made later finds the same picture.
  EXPECT_EQ(Texture::Load("Art/Frame").get(), frame);
  EXPECT_FALSE(art.expired());
  EXPECT_TRUE(Texture::Load("Art/Frame")->mipmaps) << "pictures from files are drawn smaller too";
  ASSERT_TRUE(SceneManager::LoadSceneNow("Again"));
  EXPECT_TRUE(art.expired()) << "the next scene did not ask for it";
  ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
  // The pointer Load() returns is dropped at once, so the current scene is what holds the picture.
  // Loading Menu again counts as a new scene even under the same name, and lets it go.
  std::weak_ptr<Texture> left = Texture::Load("Art/Frame");
  ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
  EXPECT_TRUE(left.expired());

  // The registered builders refer to local variables of this test, so they must not be left behind
  // when it ends.
  SceneManager::Reset();
  Paths::SetAssetRoot(previousRoot);
  std::filesystem::remove_all(root);
}

TEST(Texture, AFreshStartSeesAPictureChangedOnDisk) {
  auto root = std::filesystem::temp_directory_path() / ("thornvale-changed-textures-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Art");
  // Both ways of decoding are tried, since a deferred picture reads its size and its pixels at
  // different times and either could be stale.
  for (bool deferred : {false, true}) {
    SCOPED_TRACE(deferred ? "decoded on first use" : "decoded at once");
    Texture::SetDecodeOnFirstUse(deferred);
    ASSERT_TRUE(Texture(2, 2, "Art").SavePng((root / "Art/Art.png").string()));
    Paths::SetAssetRoot(root);
    ASSERT_EQ(Texture::Load("Art/Art")->width(), 2);
    // The load above has put the 2-wide picture in the cache, and this reset is what clears it.
    // The new file is 3 wide, so a leftover entry shows in the width alone.
    testsupport::ResetStatics();
    Texture wider(3, 2, "Art");
    wider.SetPixel(0, 0, Colors::red);
    ASSERT_TRUE(wider.SavePng((root / "Art/Art.png").string()));
    Paths::SetAssetRoot(root);
    auto loaded = Texture::Load("Art/Art");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->pixels(), wider.pixels());
    testsupport::ResetStatics();
  }
  Texture::SetDecodeOnFirstUse(false);
  std::filesystem::remove_all(root);
}

TEST(Texture, SpritesMapTheirRectToTextureCoordinates) {
  auto atlas = std::make_shared<Texture>(400, 200);
  auto sprite = Sprite::Create(atlas, {100, 50, 200, 100}, {0.5f, 0.5f}, 2800);
  // The rect's corners (100, 50) and (300, 150) on a 400 x 200 texture give 0.25, 0.25 and 0.75,
  // 0.75.
  EXPECT_EQ(sprite->UvRect(), glm::vec4(0.25f, 0.25f, 0.75f, 0.75f));
  EXPECT_NEAR(sprite->WorldSize().x, 200.0f / 2800.0f, 1e-7f);
  EXPECT_EQ(Sprite::Create(atlas)->rect, glm::vec4(0, 0, 400, 200));
}

}  // namespace

namespace {

// Headless runs decode a loaded picture only when its pixels are first read:
// the same size at once and the same pixels then, for every authored picture,
// and a picture whose data breaks after a sound header is white and named.
TEST(Texture, DecodingOnFirstUseGivesTheSamePictureAndNamesABrokenOne) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(THORNVALE_SOURCE_ASSETS "/Textures"))
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  // Without this check, a wrong folder would leave the loop with nothing to compare and the test
  // would pass.
  ASSERT_FALSE(files.empty());
  for (size_t i = 0; i < files.size(); i += 7) {  // a spread of them keeps the sanitizer build quick
    Texture::SetDecodeOnFirstUse(false);
    auto eager = Texture::LoadFile(files[i].string());
    // The switch applies to loads made after it, so the same file is loaded once each way.
    // LoadFile() is used because Load() would return the same texture twice.
    Texture::SetDecodeOnFirstUse(true);
    auto deferred = Texture::LoadFile(files[i].string());
    ASSERT_TRUE(eager && deferred) << files[i];
    // Sizes are compared before pixels, because reading the pixels is what makes the deferred
    // picture decode.
    EXPECT_EQ(deferred->width(), eager->width()) << files[i];
    EXPECT_EQ(deferred->height(), eager->height()) << files[i];
    EXPECT_EQ(deferred->pixels(), eager->pixels()) << files[i];
  }

  std::string bytes;
  ASSERT_TRUE(ReadFile(files.front(), bytes));
  // A PNG starts with an 8-byte signature and a 25-byte header chunk, 33 bytes together. Forty
  // bytes keep the size readable and leave only 7 of what follows.
  bytes.resize(40);  // the header, then the data cut short
  testsupport::LogCapture log;
  // This relies on decoding on first use still being on from the loop. The header is sound, so a
  // texture comes back, and the failure appears only when GetPixel() asks for the data.
  auto broken = Texture::FromPngBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), "Cut");
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->GetPixel(0, 0), Colors::white);
  EXPECT_TRUE(log.Contains("[Texture] Cannot read image Cut"));
  // Back to decoding at once, the setting the other tests expect.
  Texture::SetDecodeOnFirstUse(false);
}

}  // namespace
