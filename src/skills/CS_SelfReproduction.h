// Copies the card onto a random free neighbouring cell it may be planted on, while
// "RestCopyCount" lasts; each copy starts with what its origin had left.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"
#include "cards/ICardBoard.h"

namespace Game::Cards::Skill {

class CS_SelfReproduction : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  engine::Routine SelfCopy(CardGrid* targetGrid, CardDriver* originCard);
  int RestCopyCount() const { return GetVal<int>("RestCopyCount"); }
  void SetRestCopyCount(int value) { SetVal("RestCopyCount", value); }
};

}  // namespace Game::Cards::Skill
