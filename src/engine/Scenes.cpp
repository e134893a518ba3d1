/*
 * Keeps a table of named builder functions and swaps the world's contents by running one of them.
 * LoadScene merely records an index in the shared state; ProcessPendingLoad picks it up later,
 * while LoadSceneNow goes straight to LoadIndexNow. That one routine clears the old objects, runs
 * the builder inside a world batch, then tells the listeners.
 */
#include "engine/Scenes.h"

#include <vector>

#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/World.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Registered {
  std::string name;
  SceneManager::Builder builder;
};

struct SceneState {
  std::vector<Registered> scenes;
  SceneInfo active;
  // Index of the scene waiting to load, -1 for none. A later LoadScene overwrites it, so the last
  // request wins.
  int pending = -1;
  std::vector<std::pair<int, SceneManager::LoadedListener>> listeners;
  int nextListenerId = 0;
};

SceneState& State() {
  static SceneState state;
  return state;
}

int IndexOf(const std::string& name) {
  auto& scenes = State().scenes;
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].name == name) return static_cast<int>(i);
  return -1;
}

void LoadIndexNow(int index) {
  auto& s = State();
  // The pictures of the scene being left, until the new one has asked for its own.
  const auto previousTextures = Texture::TakeSceneTextures();
  World::DestroySceneObjects();
  // Set before the builder runs, so GetActiveScene called from inside it already names the new
  // scene.
  s.active = SceneInfo{s.scenes[index].name, index};
  World::BeginBatch();
  s.scenes[index].builder();
  World::EndBatch();
  // A copy, so a listener may add or remove listeners during the loop; such changes take effect
  // from the next load.
  auto listeners = s.listeners;
  for (auto& [id, listener] : listeners) listener(s.active);
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  int index = IndexOf(name);
  // Registering a known name again swaps the builder and keeps the build index.
  if (index >= 0) State().scenes[index].builder = std::move(builder);
  else State().scenes.push_back({name, std::move(builder)});
}

bool SceneManager::HasScene(const std::string& name) { return IndexOf(name) >= 0; }
int SceneManager::SceneCount() { return static_cast<int>(State().scenes.size()); }

void SceneManager::LoadScene(const std::string& name) {
  int index = IndexOf(name);
  if (index < 0) {
    Log::Error("[SceneManager] Scene '" + name + "' is not registered.");
    return;
  }
  State().pending = index;
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneCount()) {
    Log::Error("[SceneManager] No scene with build index " + std::to_string(buildIndex) + ".");
    return;
  }
  State().pending = buildIndex;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  int index = IndexOf(name);
  if (index < 0) {
    Log::Error("[SceneManager] Scene '" + name + "' is not registered.");
    return false;
  }
  State().pending = -1;
  LoadIndexNow(index);
  return true;
}

SceneInfo SceneManager::GetActiveScene() { return State().active; }
bool SceneManager::IsLoadPending() { return State().pending >= 0; }

int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
  // Ids start at 1, so 0 is free to mean no listener.
  int id = ++State().nextListenerId;
  State().listeners.emplace_back(id, std::move(listener));
  return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  std::erase_if(State().listeners, [id](auto& entry) { return entry.first == id; });
}

void SceneManager::ProcessPendingLoad() {
  int index = State().pending;
  if (index < 0) return;
  // Cleared before loading, so a LoadScene made by the builder or a listener stays queued for the
  // next call.
  State().pending = -1;
  LoadIndexNow(index);
}

void SceneManager::Reset() { State() = SceneState{}; }

// The registered scenes and the active one.
const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kEngineOrder, [] { SceneManager::Reset(); });

}  // namespace engine
