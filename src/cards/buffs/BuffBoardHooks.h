// What the buffs ask of the battle: the board and the sun counter live above
// the cards, so each is a hook their owners fill in at start-up; an empty hook
// reads as the neutral value (no cards, no sun counter).
#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace Game::Cards {

class CardDriver;

struct BuffBoardHooks {
  // Every live card standing on a cell.
  static inline std::function<std::vector<CardDriver*>()> GetAllCardDrivers;
  // Suns flying to the counter from a world point.
  static inline std::function<void(int, const glm::vec3&)> AddSunCount;

  static void Clear() {
    GetAllCardDrivers = nullptr;
    AddSunCount = nullptr;
  }
};

}  // namespace Game::Cards
