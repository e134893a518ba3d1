// What the buffs ask of the battle and of the run's items. The board, the sun
// counter, the battle counters and the item flags all live above the cards, so
// each is a hook their owners fill in at start-up; an empty hook reads as the
// neutral value (no cards, no induction, no item, no sun counter).
#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace Game::Cards {

class CardDriver;

struct BuffBoardHooks {
  // Every live card standing on a cell.
  static inline std::function<std::vector<CardDriver*>()> GetAllCardDrivers;
  // Electrostatic-induction cards on the field: electricity keeps some layers while above 0.
  static inline std::function<int()> ElectrostaticInductionCount;
  // Suns flying to the counter from a world point.
  static inline std::function<void(int, const glm::vec3&)> AddSunCount;
  // Item flags: poison keeps its layers when it ticks; extra friendly cards electricity jumps to.
  static inline std::function<bool()> FriendlyVenomLayerPersist;
  static inline std::function<int()> FriendlyElectricitySpreadBonus;

  static int Read(const std::function<int()>& hook) { return hook ? hook() : 0; }
  static bool Read(const std::function<bool()>& hook) { return hook && hook(); }
  static void Clear() {
    GetAllCardDrivers = nullptr;
    ElectrostaticInductionCount = nullptr;
    AddSunCount = nullptr;
    FriendlyVenomLayerPersist = nullptr;
    FriendlyElectricitySpreadBonus = nullptr;
  }
};

}  // namespace Game::Cards
