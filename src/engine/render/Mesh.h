// Triangle meshes: positions, normals and texture coordinates with an index list.
// The quad and the box are shared, built once; the GL backend uploads a mesh the
// first time it is drawn and again when its version changes.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

class Mesh {
 public:
  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  // A 1x1 quad in the XY plane centred on the origin, facing -Z (towards a camera
  // that looks along +Z), uv (0,0) at the bottom left.
  static const std::shared_ptr<Mesh>& Quad();
  // A 1x1x1 box centred on the origin.
  static const std::shared_ptr<Mesh>& Box();

  void MarkChanged() { ++version_; }
  uint64_t version() const { return version_; }
  // Backend bookkeeping.
  unsigned gpuVao = 0, gpuVbo = 0, gpuEbo = 0;
  uint64_t gpuVersion = 0;
  unsigned gpuGeneration = 0;

 private:
  uint64_t version_ = 1;
};

}  // namespace engine
