/*
 * Keeps one buff-layer listener on each friendly plant it follows and answers growth of Buff_Power
 * with TempPower. Plants enter through RegisterLawn or the display event and leave through the
 * killed event or ForgetAll. The map of listeners is the shared state: its raw pointers serve as
 * keys, while its weak pointers decide whether a card may still be touched.
 */
#include "items/logic/Item_FirePea.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/Buff_Power.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;
using Quillmoor::Event::EventMgrCoroutine;
using Game::Cards::Buff::CardBuff;
using LayerListener = Quillmoor::Delegate<void(CardBuff*, int, int)>;

namespace {

// The same key for the handler of one card, so it can be taken off again.
LayerListener HandlerKey(const void* owner, const void* card) {
  // The empty body never matters, because removal goes by the owner and card pair given when the
  // listener was added.
  return LayerListener(Quillmoor::ListenerKey{owner, card}, [](CardBuff*, int, int) {});
}

}  // namespace

void Item_FirePea::OnAdd() {
  EventMgr::AddListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_FirePea::OnCardDisplay>(this), 0);
  EventMgr::AddListener<Msg::OnCardKilled>(Quillmoor::Bind<&Item_FirePea::OnCardKilled>(this), 0);
  EventMgr::AddListener<Msg::OnInitialTurnStart>(Quillmoor::Bind<&Item_FirePea::OnInitialTurnStart>(this), 0);
  EventMgrCoroutine::AddListener<EventDefine_Game::OnGameWinCoroutine>(Quillmoor::Bind<&Item_FirePea::OnBattleWon>(this), 0);
  // Plants already on the lawn have had their display event, so they are picked up here.
  RegisterLawn();
}

void Item_FirePea::OnRemove() {
  EventMgr::RemoveListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_FirePea::OnCardDisplay>(this));
  EventMgr::RemoveListener<Msg::OnCardKilled>(Quillmoor::Bind<&Item_FirePea::OnCardKilled>(this));
  EventMgr::RemoveListener<Msg::OnInitialTurnStart>(Quillmoor::Bind<&Item_FirePea::OnInitialTurnStart>(this));
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnGameWinCoroutine>(Quillmoor::Bind<&Item_FirePea::OnBattleWon>(this));
  ForgetAll();
}

void Item_FirePea::RegisterLawn() {
  for (Game::Cards::CardDriver* driver : Board::FriendlyDrivers()) Register(driver);
}

void Item_FirePea::Register(Game::Cards::CardDriver* driver) {
  const std::shared_ptr<Card> card = driver ? driver->CardPtr() : nullptr;
  // Nothing is followed without a skill manager, since the event hangs on it.
  if (!card || !card->cardData || !card->SkillManager() || !Board::IsFriendlyCreature(card.get())) return;
  // Cards destroyed without dying (merged away, the lawn cleared) are dropped here.
  std::erase_if(listeners, [](const auto& entry) { return entry.second.expired(); });
  // The purge must come first: if a new card got the address of a destroyed one, the stale key
  // would make it look followed. A plant already in the map is left alone, so it never answers one
  // change twice.
  if (listeners.contains(card.get())) return;
  Card* raw = card.get();
  card->SkillManager()->OnBuffLayerChange.AddListener(
      LayerListener(Quillmoor::ListenerKey{this, raw}, [this, raw](CardBuff* buff, int oldLayer, int newLayer) {
        OnBuffLayerChange(raw, buff, oldLayer, newLayer);
      }));
  listeners.emplace(raw, card);
}

void Item_FirePea::Unregister(Card* card) {
  auto found = listeners.find(card);
  if (found == listeners.end()) return;
  // A card that is already gone took its event with it, so only the map entry is left to erase.
  if (auto held = found->second.lock(); held && held->SkillManager())
    held->SkillManager()->OnBuffLayerChange.RemoveListener(HandlerKey(this, card));
  listeners.erase(found);
}

void Item_FirePea::ForgetAll() {
  for (auto& [raw, weak] : listeners)
    if (auto held = weak.lock(); held && held->SkillManager())
      held->SkillManager()->OnBuffLayerChange.RemoveListener(HandlerKey(this, raw));
  listeners.clear();
}

void Item_FirePea::OnCardDisplay(Msg::OnCardDisplay* message) {
  if (message && message->targetCard) Register(message->targetCard->GetDriver());
}

void Item_FirePea::OnCardKilled(Msg::OnCardKilled* message) {
  if (message && message->deadCard) Unregister(message->deadCard);
}

// Old listeners are dropped before the lawn is read again, so the map starts the battle with just
// the plants that stand there.
void Item_FirePea::OnInitialTurnStart(Msg::OnInitialTurnStart*) {
  ForgetAll();
  RegisterLawn();
}

engine::Routine Item_FirePea::OnBattleWon(EventDefine_Game::OnGameWinCoroutine*) {
  ForgetAll();
  return {};
}

void Item_FirePea::OnBuffLayerChange(Card* card, CardBuff* buff, int oldLayer, int newLayer) {
  auto found = listeners.find(card);
  if (found == listeners.end()) return;
  // The lock keeps the card alive until the handler ends, even if adding the buff has side effects
  // on the lawn.
  const auto held = found->second.lock();
  // Only growth counts, and its size does not: going from 1 to 2 or from 1 to 4 gives 2 layers,
  // while 3 to 1 gives none.
  if (!held || !buff || newLayer <= oldLayer || !held->SkillManager()) return;
  if (!dynamic_cast<Game::Cards::Buff::Buff_Power*>(buff)) return;
  held->SkillManager()->AddCardBuff("TempPower", TempPowerLayers);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
