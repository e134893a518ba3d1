/*
 * Listens on the attack it attaches to and puts negative "Power" on each target reported by it.
 * The 0-damage flag is set both on the live card in OnAdd and on a bare record in OnRecordHolds.
 */
#include "skills/CS_Dirty.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/IFloatTextService.h"
#include "engine/Transform.h"
#include "framework/Service.h"

namespace Game::Cards::Skill {

void CS_Dirty::OnRecordHolds(CardData& record) const { record.MustAttackEven0Damage = true; }

void CS_Dirty::OnAdd() {
  if (!card) return;
  card->cardData->MustAttackEven0Damage = true;
  if (auto attack = AttachTo()) attack->OnAttackTarget.AddListener(Quillmoor::Bind<&CS_Dirty::OnHit>(this));
}

void CS_Dirty::OnRemove() {
  if (auto attack = Detach()) attack->OnAttackTarget.RemoveListener(Quillmoor::Bind<&CS_Dirty::OnHit>(this));
}

void CS_Dirty::OnHit(CardDriver* target) {
  if (!target || !card) return;
  auto* skills = SkillsOf(target);
  if (!skills) return;
  const int value = GetVal<int>("value");
  // Added as a negative amount: value 3 gives -3, while 1, 0 or a negative value all give -1, so a
  // strike never strengthens its target.
  skills->AddCardBuff("Power", -(value >= 2 ? value : 1));
  skills->NotifySkillDataChanged();
  target->ShakeView();
  if (auto* texts = Quillmoor::Service<IFloatTextService>::Get())
    texts->DisplaySingleText(&target->transform(), "肮脏", "#8B7355ff", FloatTextAnim::TextDown);
}

}  // namespace Game::Cards::Skill
