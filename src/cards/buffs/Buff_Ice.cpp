/*
 * Reacts to its own layer changes by adding a freeze at the threshold, then raises the threshold
 * and clears the layers one frame later.
 */
#include "cards/buffs/Buff_Ice.h"

#include "cards/Card.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/Buff_Freeze.h"
#include "framework/GameManager.h"

namespace Game::Cards::Buff {

void Buff_Ice::OnAdd() {
  SetIsDebuff(true);
  OnLayerChangeEvent().AddListener(Quillmoor::Bind<&Buff_Ice::OnLayerChange>(this));
}

bool Buff_Ice::IsAbleToAdd() {
  // Falls back to the card's manager when this buff has none yet; with neither, adding is allowed.
  CardSkillManager* owner = manager ? manager : (card ? card->SkillManager() : nullptr);
  return !owner || !owner->IsContainsSkill<Buff_Freeze>();
}

void Buff_Ice::OnLayerChange(CardBuff*, int, int newVal) {
  const int threshold = GetVal<int>("threshold");
  // A missing or non-positive threshold would freeze the card on every write.
  if (threshold <= 0 || newVal < threshold || !card || !card->SkillManager()) return;
  card->SkillManager()->AddCardBuff("Freeze", 1);
  // The weak pointer expires with the buff, so a late reset touches nothing. A threshold of 3
  // becomes 4.
  auto reset = [this, alive = std::weak_ptr<bool>(life_), threshold] {
    if (alive.expired()) return;
    SetVal("threshold", threshold + 1);
    SetLayer(0);
  };
  if (auto* host = Quillmoor::GameManager::Instance()) host->WaitToNextFrame(reset);
  else reset();
}

}  // namespace Game::Cards::Buff
