// GPU objects outlive nothing: when a texture or mesh dies its GL name must be
// freed, but only the GL backend knows how. It installs the releasers here; with
// the null backend they stay empty and nothing is ever uploaded.
#pragma once
#include <functional>

namespace engine {

inline std::function<void(unsigned)>& GpuTextureReleaser() {
  static std::function<void(unsigned)> releaser;
  return releaser;
}
inline void ReleaseGpuTexture(unsigned id) {
  if (GpuTextureReleaser()) GpuTextureReleaser()(id);
}
inline std::function<void(unsigned)>& GpuFramebufferReleaser() {
  static std::function<void(unsigned)> releaser;
  return releaser;
}
inline void ReleaseGpuFramebuffer(unsigned id) {
  if (GpuFramebufferReleaser()) GpuFramebufferReleaser()(id);
}
inline std::function<void(unsigned, unsigned, unsigned)>& GpuMeshReleaser() {
  static std::function<void(unsigned, unsigned, unsigned)> releaser;
  return releaser;
}
// Names made on a context that is gone are stale: each GL backend gets a new
// generation, and an object uploaded under another one is uploaded again.
inline unsigned& GpuGeneration() {
  static unsigned generation = 0;
  return generation;
}

}  // namespace engine
