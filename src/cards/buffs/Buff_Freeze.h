// Freezing, behind the asset "Freeze": the card skips its action (it stops the
// skills that come after it in the card's turn, so its asset's priority must be
// above theirs) and takes double damage from skill cards. From its first
// skipped action on, each action-phase end takes one layer.
#pragma once
#include <memory>

#include "cards/AttackData.h"
#include "cards/buffs/CardBuff.h"
#include "engine/Object.h"
#include "framework/event/EventDefine_Game.h"

namespace engine {
class GameObject;
}

namespace Game::Cards::Buff {

class Buff_Freeze : public CardBuff {
 public:
  static constexpr int HurtListenerPriority = 0;
  static constexpr const char* EffectPath = "CardEffect/IceEffect";
  static constexpr const char* FrozenText = "冻结";
  static constexpr const char* FrozenColor = "#8adaf0ff";

  bool ShouldRemoveBuff = false;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnAdd() override;
  void OnRemove() override;
  void OnDriverBind(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;

  engine::Routine BeforeHurt(std::shared_ptr<AttackData> data, CardDriver* driver);
  engine::Routine RemoveBuff(EventDefine_Game::OnBattleEndCoroutine* message);

 private:
  engine::Ref<engine::GameObject> effect;
};

}  // namespace Game::Cards::Buff
