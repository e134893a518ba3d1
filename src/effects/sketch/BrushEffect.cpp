/*
 * Supplies the stamp and clear passes of the brush shader twice, as GLSL and as CPU functions on
 * RGBA bytes. Both stamp versions measure the distance from the brush centre in board heights,
 * turn it into a soft-edged cover and blend the colour over the paper by it. A change to one has
 * to be made in the other too, or the two would paint different pictures. RegisterBrushEffect ties
 * each pair to one pass number.
 */
#include "effects/sketch/BrushEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

namespace SketchBoard {

namespace {

// The soft rim of the brush, as a share of its radius.
constexpr float kRim = 0.15f;

// The 0.15 in the cover line is kRim written out, so the two must be changed together.
const char* kStamp = R"(
uniform vec4 _BrushPos;
uniform vec4 _BrushColor;
uniform float _BrushSize;
uniform float _ScaleX;
void main() {
  vec4 paper = texture(_MainTex, vUv);
  vec2 d = (vUv - _BrushPos.xy) * vec2(max(_ScaleX, 0.0001), 1.0);
  float r = max(_BrushSize, 0.0001);
  float cover = (1.0 - smoothstep(r * (1.0 - 0.15), r, length(d))) * clamp(_BrushColor.a, 0.0, 1.0);
  fragColor = vec4(mix(paper.rgb, _BrushColor.rgb, cover), max(paper.a, cover));
}
)";

const char* kClear = R"(
void main() { fragColor = vec4(1.0); }
)";

// The edges must differ, or this divides by zero; Stamp sees to that by keeping r at 0.0001 or
// more.
float Smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Pass 0 on the CPU: the paper copied, then the pixels the brush reaches blended
// as the GLSL pass blends them.
void Stamp(const engine::Material& material, const engine::Texture* source, engine::Texture& target) {
  const int w = target.width(), h = target.height();
  // Without a source of the target's size the brush falls on opaque white paper.
  std::vector<uint8_t> out = source && source->width() == w && source->height() == h
                                 ? source->pixels()
                                 : std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255);
  const engine::Color pos = material.GetColor("_BrushPos");
  const engine::Color colour = material.GetColor("_BrushColor");
  const float scaleX = std::max(material.GetFloat("_ScaleX"), 0.0001f);
  const float r = std::max(material.GetFloat("_BrushSize"), 0.0001f);
  const float alpha = std::clamp(colour.a, 0.0f, 1.0f);
  // The rectangle of pixels the brush can reach.
  const int x0 = std::max(0, static_cast<int>(std::floor((pos.r - r / scaleX) * w)) - 1);
  // On a 1200 x 800 board _ScaleX is 1.5, so a radius of 0.1 reaches 0.1 / 1.5 x 1200 = 80 pixels
  // sideways and 0.1 x 800 = 80 pixels up and down. A brush far off the board leaves the range
  // empty, and the paper is copied unchanged.
  const int x1 = std::min(w - 1, static_cast<int>(std::ceil((pos.r + r / scaleX) * w)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor((pos.g - r) * h)) - 1);
  const int y1 = std::min(h - 1, static_cast<int>(std::ceil((pos.g + r) * h)) + 1);
  for (int py = y0; py <= y1; ++py) {
    const float v = (static_cast<float>(py) + 0.5f) / static_cast<float>(h);
    // The smallest v belongs to the last row of the bytes: with 800 rows, py 0 goes to row 799.
    const int row = h - 1 - py;
    for (int px = x0; px <= x1; ++px) {
      const float u = (static_cast<float>(px) + 0.5f) / static_cast<float>(w);
      const float dx = (u - pos.r) * scaleX, dy = v - pos.g;
      const float cover = (1.0f - Smoothstep(r * (1.0f - kRim), r, std::sqrt(dx * dx + dy * dy))) * alpha;
      if (cover <= 0.0f) continue;
      uint8_t* p = &out[(static_cast<size_t>(row) * w + px) * 4];
      const float c[3] = {colour.r, colour.g, colour.b};
      for (int i = 0; i < 3; ++i) p[i] = Byte(p[i] / 255.0f + (c[i] - p[i] / 255.0f) * cover);
      // Taking the larger value means the soft rim does not thin paper that is already opaque.
      p[3] = std::max(p[3], Byte(cover));
    }
  }
  target.SetPixels(std::move(out));
}

void Clear(const engine::Material&, const engine::Texture*, engine::Texture& target) {
  target.SetPixels(std::vector<uint8_t>(static_cast<size_t>(target.width()) * target.height() * 4, 255));
}

}  // namespace

void RegisterBrushEffect() {
  // The pass numbers must agree with kStampPass and kClearPass in the board.
  engine::ShaderLibrary::RegisterPass(BrushShaderName, 0, kStamp);
  engine::ShaderLibrary::RegisterPass(BrushShaderName, 1, kClear);
  engine::ShaderLibrary::RegisterSoftwarePass(BrushShaderName, 0, Stamp);
  engine::ShaderLibrary::RegisterSoftwarePass(BrushShaderName, 1, Clear);
}

}  // namespace SketchBoard
