/*
 * Maps resource paths to builder functions and creates objects from them. Load and TryLoad hand
 * out pointers into the registry itself, and Instantiate runs the template's builder on a newly
 * created root inside a world batch.
 */
#include "engine/Templates.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace engine {
namespace {

std::map<std::string, Template>& Registry() {
  static std::map<std::string, Template> registry;
  return registry;
}

}  // namespace

void Templates::Register(const std::string& path, std::function<void(GameObject& root)> build) {
  // Registering a path again overwrites the entry in place. Map entries do not move, so pointers
  // from TryLoad survive other registrations, but not Clear.
  Registry()[path] = Template{path, Resources::AssetName(path), std::move(build)};
}

const Template* Templates::TryLoad(const std::string& path) {
  auto it = Registry().find(path);
  return it == Registry().end() ? nullptr : &it->second;
}

const Template* Templates::Load(const std::string& path) {
  const Template* found = TryLoad(path);
  if (!found) Log::Warning("[Resources] Asset not found: " + path);
  return found;
}

void Templates::Clear() { Registry().clear(); }

GameObject* Instantiate(const Template& source, Transform* parent) {
  World::BeginBatch();
  GameObject* object = GameObject::Create(source.name + "(Clone)", parent);
  if (source.build) source.build(*object);
  World::EndBatch();
  return object;
}

GameObject* Instantiate(const Template& source, const glm::vec3& position, Transform* parent) {
  World::BeginBatch();
  GameObject* object = GameObject::Create(source.name + "(Clone)", parent);
  if (source.build) source.build(*object);
  // Set after the builder, so it replaces any position the builder gave the root. It is a world
  // position, even under a parent.
  object->transform().SetPosition(position);
  World::EndBatch();
  return object;
}

}  // namespace engine
