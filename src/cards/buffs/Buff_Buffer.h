// The shield behind the asset "Buffer": each layer swallows one whole hit,
// after hard skin has had its say, so a hit already brought to 0 costs no
// charge. The last charge takes the buff and its shield effect off the card.
#pragma once
#include <memory>

#include "cards/AttackData.h"
#include "cards/buffs/CardBuff.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Game::Cards::Buff {

class Buff_Buffer : public CardBuff {
 public:
  static constexpr int HurtListenerPriority = 0;
  static constexpr const char* EffectPath = "CardEffect/BufferEffect";

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnDriverBind(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;

  engine::Routine OnCardHurt(std::shared_ptr<AttackData> data, CardDriver* driver);
  engine::GameObject* Effect() const { return effect.Get(); }

 private:
  engine::Ref<engine::GameObject> effect;
};

}  // namespace Game::Cards::Buff
