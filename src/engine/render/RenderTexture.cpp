/*
 * Holds a picture in a Texture and sends blits and reads to the pipeline's current backend.
 * Graphics::Blit only refuses a target that is its own source. The RenderBackend defaults at the
 * end work on CPU pixels: they run the shader's registered software pass, or copy the source when
 * there is none, and then call Apply on the target.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/render/GpuRelease.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ShaderLibrary.h"

namespace engine {

namespace {

// The shader passes already reported as having no software counterpart.
std::set<std::string>& Warned() {
  static std::set<std::string> names;
  return names;
}
// Emptying the set lets the same passes be reported again after a reset.
const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kDefaultOrder, [] { Warned().clear(); });

int Side(int side) { return std::clamp(side, 1, static_cast<int>(Texture::MaxSide)); }

// The source's pixels over the target, scaled by the nearest pixel when the sizes differ.
void Copy(const Texture* source, Texture& target) {
  if (!source) {
    // A missing source reads as opaque white, so every byte is 255.
    target.SetPixels(std::vector<uint8_t>(static_cast<size_t>(target.width()) * target.height() * 4, 255));
    return;
  }
  if (source->width() == target.width() && source->height() == target.height()) {
    target.SetPixels(source->pixels());
    return;
  }
  std::vector<uint8_t> out(static_cast<size_t>(target.width()) * target.height() * 4);
  const auto& in = source->pixels();
  for (int y = 0; y < target.height(); ++y)
    for (int x = 0; x < target.width(); ++x) {
      // Integer division rounds down and stays inside the source: going from 4 pixels to 8, x 5
      // reads pixel 2.
      const int sx = x * source->width() / target.width();
      const int sy = y * source->height() / target.height();
      std::copy_n(&in[(static_cast<size_t>(sy) * source->width() + sx) * 4], 4,
                  &out[(static_cast<size_t>(y) * target.width() + x) * 4]);
    }
  target.SetPixels(std::move(out));
}

}  // namespace

// The texture and its buffer use the same clamped sides, so 0 by 5 becomes 1 by 5 with 20 zero
// bytes.
RenderTexture::RenderTexture(int width, int height, std::string name)
    : texture_(Texture::FromPixels(Side(width), Side(height),
                                   std::vector<uint8_t>(static_cast<size_t>(Side(width)) * Side(height) * 4, 0),
                                   std::move(name))) {}

RenderTexture::~RenderTexture() {
  // Released only when it was made in the current GPU generation; a number from another one is
  // left alone.
  if (gpuFramebuffer && gpuGeneration == GpuGeneration()) ReleaseGpuFramebuffer(gpuFramebuffer);
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, const std::string& name) {
  return std::make_shared<RenderTexture>(width, height, name);
}

void Graphics::Blit(const RenderTexture* source, RenderTexture& target, const Material* material, int pass) {
  // GL leaves reading and writing one texture in the same draw undefined, so the target stays
  // untouched.
  if (source == &target) {
    Log::Error("[Graphics] A render texture cannot be drawn into from itself.");
    return;
  }
  RenderPipeline::Backend().Blit(source, target, material, pass);
}

std::shared_ptr<Texture> Graphics::ReadPixels(const RenderTexture& source) {
  return RenderPipeline::Backend().ReadRenderTexture(source);
}

void RenderBackend::Blit(const RenderTexture* source, RenderTexture& target, const Material* material, int pass) {
  const Texture* from = source ? source->texture().get() : nullptr;
  Texture& to = *target.texture();
  if (material) {
    if (const auto* kernel = ShaderLibrary::FindSoftwarePass(material->shader(), pass)) {
      (*kernel)(*material, from, to);
      to.Apply();
      return;
    }
    const std::string key = ShaderLibrary::PassName(material->shader(), pass);
    // Insert tells whether the name is new, so a pass blitted every frame warns once.
    if (Warned().insert(key).second)
      Log::Warning("[Graphics] Shader pass " + key + " has no software counterpart; the source is copied.");
  }
  Copy(from, to);
  to.Apply();
}

std::shared_ptr<Texture> RenderBackend::ReadRenderTexture(const RenderTexture& source) {
  return Texture::FromPixels(source.width(), source.height(), source.texture()->pixels(), source.texture()->name());
}

}  // namespace engine
