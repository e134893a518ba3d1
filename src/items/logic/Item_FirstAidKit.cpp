/*
 * Watches resolved hits and gives one Buffer layer to the first friendly plant that qualifies. The
 * flag triggeredThisBattle closes the handler after that, and the battle-init event opens it
 * again.
 */
#include "items/logic/Item_FirstAidKit.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_FirstAidKit::OnAdd() {
  EventMgr::AddListener<EventDefine_Game::OnBattleInit>(Quillmoor::Bind<&Item_FirstAidKit::OnBattleInit>(this), 0);
  EventMgr::AddListener<Msg::OnCardHurtResolved>(Quillmoor::Bind<&Item_FirstAidKit::OnHurtResolved>(this), 0);
}

void Item_FirstAidKit::OnRemove() {
  EventMgr::RemoveListener<EventDefine_Game::OnBattleInit>(Quillmoor::Bind<&Item_FirstAidKit::OnBattleInit>(this));
  EventMgr::RemoveListener<Msg::OnCardHurtResolved>(Quillmoor::Bind<&Item_FirstAidKit::OnHurtResolved>(this));
}

void Item_FirstAidKit::OnBattleInit(EventDefine_Game::OnBattleInit*) { triggeredThisBattle = false; }

void Item_FirstAidKit::OnHurtResolved(Msg::OnCardHurtResolved* message) {
  if (triggeredThisBattle || !message || !message->targetCard || !message->targetDriver) return;
  Game::Cards::Card* card = message->targetCard;
  if (!Board::IsFriendlyCreature(card) || !card->SkillManager()) return;
  // Doubling the health avoids the rounding of an integer half. With a maximum of 9, health 4
  // qualifies (8 < 9) and 5 does not; with a maximum of 10, health 5 is exactly half and gets
  // nothing.
  const auto& data = *card->cardData;
  // Only a card that still stands is helped; a lethal hit leaves the kit for later.
  if (data.Health() <= 0 || 2 * data.Health() >= data.MaxHealth) return;
  card->SkillManager()->AddCardBuff("Buffer", 1);
  // Set only once the buff is given, so hits turned away above do not use up the battle's one
  // chance.
  triggeredThisBattle = true;
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
