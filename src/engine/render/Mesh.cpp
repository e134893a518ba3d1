/*
 * Frees a mesh's GPU names and builds two shapes on first use. Callers share the one instance, so
 * editing its vertices changes it for all of them.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GpuRelease.h"

namespace engine {

Mesh::~Mesh() {
  // Names from an older generation must not be freed: the current context may have given the same
  // numbers to other objects.
  if (gpuVao && gpuGeneration == GpuGeneration() && GpuMeshReleaser()) GpuMeshReleaser()(gpuVao, gpuVbo, gpuEbo);
}

const std::shared_ptr<Mesh>& Mesh::Quad() {
  static std::shared_ptr<Mesh> quad = [] {
    auto mesh = std::make_shared<Mesh>();
    const glm::vec3 n(0, 0, -1);
    mesh->vertices = {{{-0.5f, -0.5f, 0}, n, {0, 0}},
                      {{0.5f, -0.5f, 0}, n, {1, 0}},
                      {{0.5f, 0.5f, 0}, n, {1, 1}},
                      {{-0.5f, 0.5f, 0}, n, {0, 1}}};
    // This winding makes the triangles face -Z, in line with the normal.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
  }();
  return quad;
}

const std::shared_ptr<Mesh>& Mesh::Box() {
  static std::shared_ptr<Mesh> box = [] {
    auto mesh = std::make_shared<Mesh>();
    // One face per axis direction; each face gets its own four corners so normals stay flat.
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
      // u must not be parallel to n, or v would be zero. For n = +X, u is +Y and v is +Z, so the
      // first corner is (0.5, -0.5, -0.5).
      glm::vec3 u = glm::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
      glm::vec3 v = glm::cross(n, u);
      auto base = static_cast<uint32_t>(mesh->vertices.size());
      const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (const glm::vec2& c : corners)
        mesh->vertices.push_back({0.5f * (n + c.x * u + c.y * v), n, (c + 1.0f) * 0.5f});
      mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
  }();
  return box;
}

}  // namespace engine
