/*
 * Takes the whole poison buff off the first card and adds the same number of layers to the second.
 * The first choice needs at least one layer; the second may be any card.
 */
#include "usages/skill/U_VenomTransfer.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/Buff_Poisonous.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_VenomTransfer::IsTargetTypeFirst(Card* target) { return target && target->SkillManager() && target->SkillManager()->GetbuffLayer<Buff::Buff_Poisonous>() >= 1; }

bool U_VenomTransfer::IsTargetTypeSecond(Card* target) { return target != nullptr; }

engine::Routine U_VenomTransfer::HandleExecute() {
  CardDriver* first = firstCardDriver.Get();
  CardDriver* second = secondCardDriver.Get();
  if (!TargetSteps::Holds(first) || !TargetSteps::Holds(second)) co_return;
  // Must be read before RemoveSkill, which takes the layers away: 4 on the first card and 2 on the
  // second end as 0 and 6.
  const int poison = TargetSteps::LayersOf<Buff::Buff_Poisonous>(first);
  // The poison may have run out since the choice; then neither card changes.
  if (poison == 0) co_return;
  first->GetCard()->SkillManager()->RemoveSkill<Buff::Buff_Poisonous>();
  TargetSteps::AddLayers(second, TargetSteps::VenomBuff, poison);
  TargetSteps::FlashPoison(first);
  TargetSteps::FlashPoison(second);
  TargetSteps::Shake(first);
  TargetSteps::Shake(second);
  TargetSteps::Draw2At(first);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
