// A picture that shader passes draw into (the drawing board's two canvases):
// Graphics::Blit runs one pass of a material's shader over the whole target
// with the source as "_MainTex", and Graphics::ReadPixels copies the picture
// into a new texture the caller owns. The GL backend keeps the picture on the
// GPU; the null backend draws it on the CPU through the shader's software
// counterpart (ShaderLibrary::RegisterSoftwarePass), so tests read real pixels.
// Its `texture()` is what an image shows; texture coordinates run from the
// bottom left, as in a shader.
#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class Material;

enum class RenderTextureFormat { ARGB32 };

class RenderTexture {
 public:
  // 32-bit RGBA colour, no depth; starts transparent black. Sides are clamped to 1..Texture::MaxSide.
  RenderTexture(int width, int height, std::string name = "");
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  static std::shared_ptr<RenderTexture> Create(int width, int height, const std::string& name = "");

  int width() const { return texture_->width(); }
  int height() const { return texture_->height(); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  // Bits of the depth buffer a camera drawing into it gets (0: none) and its
  // colour format; filtering and wrapping are the texture's.
  int depth = 0;
  RenderTextureFormat format = RenderTextureFormat::ARGB32;
  void SetFilterMode(FilterMode mode) { texture_->filterMode = mode; }
  void SetWrapMode(WrapMode mode) { texture_->wrapMode = mode; }

  // Backend bookkeeping: the GL framebuffer drawing into the texture.
  unsigned gpuFramebuffer = 0;
  unsigned gpuGeneration = 0;

 private:
  std::shared_ptr<Texture> texture_;
};

class Graphics {
 public:
  // One pass of the material's shader over the whole target, reading the source
  // (none: white) as "_MainTex"; without a material the source is copied. The
  // source must not be the target.
  static void Blit(const RenderTexture* source, RenderTexture& target, const Material* material = nullptr,
                   int pass = 0);
  // The picture as a new texture of the same size (rows from the top, no mip levels).
  static std::shared_ptr<Texture> ReadPixels(const RenderTexture& source);
};

}  // namespace engine
