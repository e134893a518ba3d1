// The skills a lake may give a card: the authored list "RoguePool/UpgradeSkillList"
// of skill asset names. Unknown names are reported and left out.
#pragma once
#include <memory>
#include <vector>

namespace Game::Cards {
class CardSkillSO;
}

namespace Game::Scene {

class UpgradeSkillSO {
 public:
  static constexpr const char* ResourcePath = "RoguePool/UpgradeSkillList";

  std::vector<std::shared_ptr<const Game::Cards::CardSkillSO>> skills;

  // None (reported) when the list is missing or not an object.
  static std::shared_ptr<UpgradeSkillSO> Load();
};

}  // namespace Game::Scene
