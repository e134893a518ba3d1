// Anything that contributes a block to a card's description: skills and buffs,
// and the card's usage.
#pragma once
#include <memory>

namespace Game::Cards {

class CardSkillInfo;

class ICardSkillInfo {
 public:
  virtual ~ICardSkillInfo() = default;
  // None when there is nothing to show.
  virtual std::shared_ptr<CardSkillInfo> GetCardSkillInfo() = 0;
};

}  // namespace Game::Cards
