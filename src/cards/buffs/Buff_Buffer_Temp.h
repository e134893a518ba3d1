// The one-turn shield behind the asset "BufferTemp": the same charges as the
// lasting shield, but whatever is left goes at the end of the action phase.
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

class Buff_Buffer_Temp : public CardBuff {
 public:
  static constexpr int HurtListenerPriority = 0;
  static constexpr const char* EffectPath = "CardEffect/BufferEffect";

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnAdd() override;
  void OnRemove() override;
  void OnDriverBind(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;

  engine::Routine OnCardHurt(std::shared_ptr<AttackData> data, CardDriver* driver);
  engine::Routine RemoveSelf(EventDefine_Game::OnBattleEndCoroutine* message);

 private:
  engine::Ref<engine::GameObject> effect;
};

}  // namespace Game::Cards::Buff
