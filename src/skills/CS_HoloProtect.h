// A protector that takes the hits of its row: every ally standing in the other
// cells of its row (protectors excepted) has each damaging hit cancelled and a
// copy dealt to the protector. The protection follows the protector's cell
// through marks on the cells of its row.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"
#include <string>
#include <vector>
#include "cards/ICardBoard.h"

namespace Game::Cards::Skill {

class CS_HoloProtect : public CardSkillBase {
 public:
  std::string guid;
  CardDriver* thisDriver = nullptr;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnAdd() override;
  void OnDriverBind(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;
  void OnCardGridChange(CardGrid* oldGrid, CardGrid* newGrid);
  std::vector<CardGrid*> GetGridsInTheSameRow(CardGrid* grid);
  bool IsTargetCard(Card* other);
  void OnCardEnter(CardDriver* driver);
  void OnCardExit(CardDriver* driver);
  engine::Routine BeforeHurt(std::shared_ptr<AttackData> data, CardDriver* driver);
  std::string MarkName() const { return "holoProtect" + guid; }
};

}  // namespace Game::Cards::Skill
