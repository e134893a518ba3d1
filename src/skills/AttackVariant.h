// The common frame of the skills that refine the basic attack from the
// outside: they find the card's CS_Attack when added (and stay inert when it
// has none), hook its strikes, and let go of it when removed. It also holds the
// board lookups those on-hit effects share. Not created by name itself.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardSkillBase.h"
#include "skills/CS_Attack.h"

namespace Game::Cards::Buff {
class CardSkillManager;
}

namespace Game::Cards::Skill {

class AttackVariant : public CardSkillBase {
 protected:
  // The card's attack, remembered; none when the card has no attack skill.
  std::shared_ptr<CS_Attack> AttachTo();
  // The remembered attack, forgotten.
  std::shared_ptr<CS_Attack> Detach();

  static Buff::CardSkillManager* SkillsOf(CardDriver* driver);
  static void PlaySound(const std::string& key, CardDriver* at);
  // Cards of the other side than this card's around the target (the 3 x 3 block,
  // rows then columns from -1 to +1), with or without the target's own cell.
  void ForEachAround(CardDriver* target, bool withCentre, const std::function<void(CardDriver*)>& each) const;
  // Cards of the other side in the target's column on the other rows, rows ascending.
  std::vector<CardDriver*> OthersInColumn(CardDriver* target) const;

 private:
  bool IsOtherSide(CardDriver* driver) const;
  std::shared_ptr<CS_Attack> attached_;
};

}  // namespace Game::Cards::Skill
