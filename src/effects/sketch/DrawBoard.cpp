/*
 * Paints brush strokes into a pair of render textures and hands out the finished picture.
 * Initialize builds the material and textures. A stroke segment is cut into stamps, and each stamp
 * goes from cacheTex through the brush pass into currentTex and is copied back, so the next one
 * builds on it.
 */
#include "effects/sketch/DrawBoard.h"

#include <algorithm>
#include <cmath>

#include "effects/sketch/BrushEffect.h"
#include "effects/sketch/DrawBrush.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace SketchBoard {

namespace {
// These match the pass numbers RegisterBrushEffect uses; another shader named in brushShader needs
// the same two passes.
constexpr int kStampPass = 0;
constexpr int kClearPass = 1;
}  // namespace

void DrawBoard::Initialize() {
  if (!rawImage) rawImage = gameObject()->GetComponent<engine::ui::RawImage>();
  auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!rect || !rawImage) {
    engine::Log::Error("[DrawBoard] Missing RectTransform or RawImage.");
    return;
  }
  const std::string shader = brushShader.empty() ? BrushShaderName : brushShader;
  if (!engine::ShaderLibrary::Has(shader)) {
    engine::Log::Error("[DrawBoard] Failed to resolve shader '" + std::string(BrushShaderName) + "'.");
    return;
  }
  rect->SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
  // Reached only after the checks above, so a call that fails them leaves an earlier board's
  // textures in place.
  Release();
  effectMat = engine::Material::Create(shader);
  cacheTex = engine::RenderTexture::Create(width, height, "DrawBoardCache");
  currentTex = engine::RenderTexture::Create(width, height, "DrawBoardCurrent");
  ShowBlank();
}

void DrawBoard::Release() {
  // The image is emptied only if it still shows this board's texture, not one set from elsewhere.
  if (rawImage && currentTex && rawImage->texture() == currentTex->texture()) rawImage->SetTexture(nullptr);
  cacheTex.reset();
  currentTex.reset();
  effectMat.reset();
}

void DrawBoard::ShowBlank() {
  engine::Graphics::Blit(nullptr, *cacheTex, effectMat.get(), kClearPass);
  engine::Graphics::Blit(cacheTex.get(), *currentTex);
  rawImage->SetTexture(currentTex->texture());
}

void DrawBoard::Clear() {
  if (!IsReady()) Initialize();
  // Asked again because Initialize can fail.
  if (IsReady()) ShowBlank();
}

std::shared_ptr<engine::Texture> DrawBoard::GetTexture2D() const {
  if (!IsReady()) return nullptr;
  auto picture = engine::Graphics::ReadPixels(*cacheTex);
  if (picture) picture->mipmaps = false;
  return picture;
}

void DrawBoard::RenderBrushToBoard(const DrawBrush& brush, glm::vec2 uv) {
  if (!IsReady()) return;
  const float spacing = std::max(brush.BrushSize() * 0.5f, 0.0001f);
  const glm::vec2 delta = uv - brush.lastuv;
  const float distance = glm::length(delta);
  // A short move gets one stamp at uv itself, so even a move of zero length leaves a dot.
  if (distance * distance <= spacing * spacing) {
    RenderToMatTex(brush, uv);
    return;
  }
  // With a brush size of 0.04 the spacing is 0.02; a move of 0.05 gives n = 3 and stamps at 0,
  // 0.02 and 0.04 from lastuv. The brush is const here, so moving lastuv on is left to the caller.
  const int n = static_cast<int>(std::ceil(distance / spacing));
  const glm::vec2 direction = distance <= 0.00001f ? glm::vec2(0.0f) : delta / distance;
  // The end point itself is stamped as the first point of the next segment.
  for (int i = 0; i < n; ++i) RenderToMatTex(brush, brush.lastuv + spacing * static_cast<float>(i) * direction);
}

void DrawBoard::RenderToMatTex(const DrawBrush& pen, glm::vec2 uv) {
  if (!IsReady()) return;
  effectMat->SetColor("_BrushPos", engine::Color(uv.x, uv.y, pen.lastuv.x, pen.lastuv.y));
  effectMat->SetColor("_BrushColor", pen.brushCol);
  effectMat->SetFloat("_BrushSize", pen.BrushSize());
  effectMat->SetFloat("_ScaleX", static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
  // The pass reads the paper while it writes the result, so source and target must be different
  // textures.
  engine::Graphics::Blit(cacheTex.get(), *currentTex, effectMat.get(), kStampPass);
  engine::Graphics::Blit(currentTex.get(), *cacheTex);
}

}  // namespace SketchBoard
