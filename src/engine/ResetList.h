// Static state that outlives the objects of a scene, and the one list that
// clears it. Each holder of such state adds its own clear beside the state, as
// a static Entry in its source file, instead of every caller knowing what to
// reset. A scene load clears the scene-wide entries, group by group in rising
// order (the game's scene manager fixes the groups); a fresh start clears every
// entry, the program-wide ones too, as the tests do between cases.
#pragma once
#include <functional>

namespace engine {

class ResetList {
 public:
  enum class Scope {
    Scene,    // what one scene leaves behind: cleared at every scene load
    Program,  // what a program run loads or registers once: cleared only on a fresh start
  };
  // Groups below every game group: the world goes first, then the engine's clocks and input.
  static constexpr int kWorldOrder = -200;
  static constexpr int kEngineOrder = -100;
  static constexpr int kDefaultOrder = 100;

  // Listed for as long as it lives; a static one for the whole program.
  class Entry {
   public:
    Entry(Scope scope, int order, std::function<void()> clear);
    ~Entry();
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
  };

  // The scene-wide clears, by rising order and, within one order, as listed.
  static void ResetScene();
  // The scene-wide clears of one group.
  static void ResetGroup(int order);
  // Every clear, by rising order: the state of a fresh start.
  static void ResetAll();
};

}  // namespace engine
