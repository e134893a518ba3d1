// Render textures on the null backend: a pass runs its software counterpart
// over the target, a blit without material copies, a pass with no counterpart
// copies and says so once, and drawing a texture into itself is refused.
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::Graphics;
using engine::RenderTexture;

// Paints the target in the material's "_Fill" colour, ignoring the source.
void RegisterFill() {
  engine::ShaderLibrary::RegisterPass("Test/Fill", 0, "void main() { fragColor = vec4(1.0); }");
  engine::ShaderLibrary::RegisterSoftwarePass(
      "Test/Fill", 0, [](const engine::Material& m, const engine::Texture*, engine::Texture& target) {
        for (int y = 0; y < target.height(); ++y)
          for (int x = 0; x < target.width(); ++x) target.SetPixel(x, y, m.GetColor("_Fill"));
      });
}

class RenderTextureTest : public testsupport::EngineTest {};

TEST_F(RenderTextureTest, PassesRunTheirCounterpartAndBlitsCopyOnTheNullBackend) {
  RegisterFill();
  auto a = RenderTexture::Create(4, 3, "a");
  auto b = RenderTexture::Create(4, 3, "b");
  EXPECT_EQ(a->texture()->GetPixel(1, 1), engine::Color(0, 0, 0, 0)) << "a new target is transparent";
  engine::Material fill("Test/Fill");
  fill.SetColor("_Fill", engine::Color(1, 0, 0, 1));
  const auto before = a->texture()->version();
  Graphics::Blit(nullptr, *a, &fill);
  EXPECT_GT(a->texture()->version(), before) << "what shows the texture sees the change";
  Graphics::Blit(a.get(), *b);
  auto read = Graphics::ReadPixels(*b);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width(), 4);
  EXPECT_EQ(read->height(), 3);
  EXPECT_EQ(read->GetPixel(3, 2), engine::Color(1, 0, 0, 1));
  EXPECT_NE(read, b->texture()) << "the read is a copy the caller owns";

  testsupport::LogCapture log;
  engine::Material unknown("Test/NoCounterpart");
  Graphics::Blit(nullptr, *b, &unknown, 1);
  Graphics::Blit(nullptr, *b, &unknown, 1);
  EXPECT_TRUE(log.Contains("Shader pass Test/NoCounterpart#pass1 has no software counterpart; the source is copied."));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "said once";
  EXPECT_EQ(b->texture()->GetPixel(0, 0), engine::Color(1, 1, 1, 1)) << "no source copies white";

  Graphics::Blit(a.get(), *a, &fill);
  EXPECT_TRUE(log.Contains("[Graphics] A render texture cannot be drawn into from itself."));
  EXPECT_EQ(RenderTexture(0, 100000).width(), 1);
  EXPECT_EQ(RenderTexture(0, 100000).height(), static_cast<int>(engine::Texture::MaxSide));
}

}  // namespace
