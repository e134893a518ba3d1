// Electricity, behind the asset "Electricity": at the end of the action phase
// (before new enemies enter) it strikes its card and a few random cards of the
// same side for its layers, then loses them, all or, while an induction card is
// on the field, a quarter. It strikes at most once between two of its card's
// actions, and once more as its card dies.
#pragma once
#include <memory>

#include "cards/AttackData.h"
#include "cards/buffs/CardBuff.h"
#include "framework/event/EventDefine_Game.h"

namespace Game::Cards::Buff {

class Buff_Electronic : public CardBuff {
 public:
  static constexpr int PhaseEndPriority = 1;
  static constexpr const char* LightningEffectPath = "CardEffect/ElectricDeathBlue";
  static constexpr const char* FlashColor = "#3bfff5ff";

  bool IsWorkedThisTurn = false;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnAdd() override;
  void OnRemove() override;
  void OnDriverBind(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;
  void Trigger(int incentive, CardDriver* driver, std::function<void(CardDriver*)> OnKill) override;
  void Handle(int incentive, CardDriver* driver) { Trigger(incentive, driver, nullptr); }

  engine::Routine ElectronicCoroutine(int incentive, CardDriver* driver);
  engine::Routine HandleCoroutine();
  // Layers kept after a strike for a given count and induction count.
  static int LayersKept(int layer, int inductionCount);

  engine::Routine OnPhaseEnd(EventDefine_Game::OnBattleEndCoroutine* message);
  engine::Routine OnCardDead(std::shared_ptr<AttackData> data, CardDriver* dying);

 private:
  engine::Routine StrikeThenLose(int incentive, CardDriver* driver);
  // The manager's own handle on this buff, so a routine keeps it alive while it waits.
  std::shared_ptr<CardBuff> Self() const;

  CardDriver* driver = nullptr;
};

}  // namespace Game::Cards::Buff
