// Engine scenes ("Menu", "Main") are builder functions registered by name; the
// build index is the order of registration. Loading one destroys every object
// not kept through loads, builds the new scene and awakes its behaviours in
// execution order. A load asked for during a frame happens at the frame's end.
#pragma once
#include <functional>
#include <string>

namespace engine {

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  using LoadedListener = std::function<void(const SceneInfo&)>;

  static void RegisterScene(const std::string& name, Builder builder);
  static bool HasScene(const std::string& name);
  static int SceneCount();

  // Logs an error and does nothing for an unknown scene.
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  // Loads at once, outside the frame (start-up and tests).
  static bool LoadSceneNow(const std::string& name);

  static SceneInfo GetActiveScene();
  static bool IsLoadPending();

  static int AddSceneLoadedListener(LoadedListener listener);
  static void RemoveSceneLoadedListener(int id);

  // Called by the frame loop.
  static void ProcessPendingLoad();
  // Forgets registrations and the active scene (tests).
  static void Reset();
};

}  // namespace engine
