// Every engine scene load the game asks for goes through here, so that all
// static game state of the old scene is reset first, in a fixed order: the
// scene-wide entries of the reset list, by the groups of SceneResetOrder. With a
// transition the reset runs inside the load, once the screen is covered. A load
// asked for while a screen transition is still running waits for it and then
// loads; the reset never happens without its load.
#pragma once
#include <string>

namespace Quillmoor {

class GameSceneManager {
 public:
  static void LoadScene(const std::string& sceneName, bool withTransition);
  static void LoadScene(int buildIndex, bool withTransition);
  static void ReloadCurrentScene(bool withTransition);
  static void PrepareForSceneLoad();
};

}  // namespace Quillmoor
