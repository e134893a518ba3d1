// Templates are scene objects built by code ("Card", "UI_Card", "Indicator"):
// a builder registered under a resource path fills in a fresh root object.
// Instantiate names the copy after the template followed by "(Clone)".
#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class GameObject;
class Transform;

struct Template {
  std::string path;
  std::string name;  // the last segment of the path
  std::function<void(GameObject& root)> build;
};

class Templates {
 public:
  static void Register(const std::string& path, std::function<void(GameObject& root)> build);
  // The template at the path; logs "[Resources] Asset not found: <path>" and gives none when absent.
  static const Template* Load(const std::string& path);
  static const Template* TryLoad(const std::string& path);
  static void Clear();
};

GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
GameObject* Instantiate(const Template& source, const glm::vec3& position, Transform* parent = nullptr);

}  // namespace engine
