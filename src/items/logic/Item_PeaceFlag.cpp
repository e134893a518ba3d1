/*
 * Records which friendly plants hit something during an action phase and gives armour to the rest
 * when it ends. Register hangs a listener on a plant's attack, the listener puts the card into
 * attackedThisTurn, and OnPhaseEnd reads that set. OnPhaseStart empties the set but keeps the
 * listeners, while ForgetAll drops both. Raw card pointers are used only as keys; the weak
 * pointers in Followed tell whether a card or its attack still exists.
 */
#include "items/logic/Item_PeaceFlag.h"

#include <vector>

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "engine/Object.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "items/logic/ItemBoard.h"
#include "skills/CS_Attack.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;
using Quillmoor::Event::EventMgrCoroutine;
using Game::Cards::CardDriver;
using Game::Cards::Skill::CS_Attack;
using HitListener = Quillmoor::Delegate<void(CardDriver*)>;

namespace {

// Builds a delegate that matches the one added in Register by its key; its body plays no part in
// removal.
HitListener HandlerKey(const void* owner, const void* card) {
  return HitListener(Quillmoor::ListenerKey{owner, card}, [](CardDriver*) {});
}

}  // namespace

void Item_PeaceFlag::OnAdd() {
  EventMgr::AddListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_PeaceFlag::OnCardDisplay>(this), 0);
  EventMgr::AddListener<Msg::OnCardKilled>(Quillmoor::Bind<&Item_PeaceFlag::OnCardKilled>(this), 0);
  EventMgr::AddListener<Msg::OnInitialTurnStart>(Quillmoor::Bind<&Item_PeaceFlag::OnInitialTurnStart>(this), 0);
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleStartCoroutine>(Quillmoor::Bind<&Item_PeaceFlag::OnPhaseStart>(this), 0);
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>(Quillmoor::Bind<&Item_PeaceFlag::OnPhaseEnd>(this), 0);
  EventMgrCoroutine::AddListener<EventDefine_Game::OnGameWinCoroutine>(Quillmoor::Bind<&Item_PeaceFlag::OnBattleWon>(this), 0);
  // Covers plants shown before the item was gained.
  RegisterLawn();
}

void Item_PeaceFlag::OnRemove() {
  EventMgr::RemoveListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_PeaceFlag::OnCardDisplay>(this));
  EventMgr::RemoveListener<Msg::OnCardKilled>(Quillmoor::Bind<&Item_PeaceFlag::OnCardKilled>(this));
  EventMgr::RemoveListener<Msg::OnInitialTurnStart>(Quillmoor::Bind<&Item_PeaceFlag::OnInitialTurnStart>(this));
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleStartCoroutine>(Quillmoor::Bind<&Item_PeaceFlag::OnPhaseStart>(this));
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleEndCoroutine>(Quillmoor::Bind<&Item_PeaceFlag::OnPhaseEnd>(this));
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnGameWinCoroutine>(Quillmoor::Bind<&Item_PeaceFlag::OnBattleWon>(this));
  ForgetAll();
}

void Item_PeaceFlag::RegisterLawn() {
  for (CardDriver* driver : Board::FriendlyDrivers()) Register(driver);
}

void Item_PeaceFlag::Register(CardDriver* driver) {
  const std::shared_ptr<Card> card = driver ? driver->CardPtr() : nullptr;
  if (!card || !card->cardData || !Board::IsFriendlyCreature(card.get())) return;
  // Cards destroyed without dying (merged away, the lawn cleared) are dropped here.
  std::erase_if(attackListeners, [this](const auto& entry) {
    if (!entry.second.card.expired()) return false;
    // The mark goes with the entry, or a new card at the same address would count as having
    // attacked.
    attackedThisTurn.erase(entry.first);
    return true;
  });
  if (attackListeners.contains(card.get())) return;
  const std::shared_ptr<CS_Attack> attack = CS_Attack::GetAttackSkill(card.get());
  // A plant without a basic attack is not followed. It can never be marked, so OnPhaseEnd treats
  // it as idle and it gains armour each phase.
  if (!attack) return;
  Card* raw = card.get();
  // The target is ignored: one hit is enough, and further hits insert the same key again without
  // effect.
  attack->OnAttackTarget.AddListener(
      HitListener(Quillmoor::ListenerKey{this, raw}, [this, raw](CardDriver*) { attackedThisTurn.insert(raw); }));
  attackListeners.emplace(raw, Followed{card, attack});
}

void Item_PeaceFlag::Unregister(Card* card) {
  auto found = attackListeners.find(card);
  if (found == attackListeners.end()) return;
  // The attack is held apart from the card and may be gone on its own; then there is no listener
  // to take off, but the entry and the mark are still erased.
  if (auto attack = found->second.attack.lock()) attack->OnAttackTarget.RemoveListener(HandlerKey(this, card));
  attackListeners.erase(found);
  attackedThisTurn.erase(card);
}

void Item_PeaceFlag::ForgetAll() {
  for (auto& [raw, followed] : attackListeners)
    if (auto attack = followed.attack.lock()) attack->OnAttackTarget.RemoveListener(HandlerKey(this, raw));
  attackListeners.clear();
  attackedThisTurn.clear();
}

void Item_PeaceFlag::OnCardDisplay(Msg::OnCardDisplay* message) {
  if (message && message->targetCard) Register(message->targetCard->GetDriver());
}

void Item_PeaceFlag::OnCardKilled(Msg::OnCardKilled* message) {
  if (message && message->deadCard) Unregister(message->deadCard);
}

// A full reset, so no listener or mark from an earlier battle carries over.
void Item_PeaceFlag::OnInitialTurnStart(Msg::OnInitialTurnStart*) {
  ForgetAll();
  RegisterLawn();
}

engine::Routine Item_PeaceFlag::OnBattleWon(EventDefine_Game::OnGameWinCoroutine*) {
  ForgetAll();
  return {};
}

engine::Routine Item_PeaceFlag::OnPhaseStart(EventDefine_Game::OnBattleStartCoroutine*) {
  attackedThisTurn.clear();
  // Plants already followed are skipped by Register, so this only adds ones that were missed, such
  // as a plant that had no attack when it was shown.
  RegisterLawn();
  return {};
}

engine::Routine Item_PeaceFlag::OnPhaseEnd(EventDefine_Game::OnBattleEndCoroutine*) {
  // The idle plants are gathered before the first wait, so a change to the marks or the lawn
  // during the waits does not alter who is on the list.
  std::vector<engine::Ref<CardDriver>> idle;
  for (CardDriver* driver : Board::FriendlyDrivers()) {
    if (!Board::IsAlive(driver) || !Board::IsFriendlyCreature(driver->GetCard())) continue;
    if (attackedThisTurn.contains(driver->GetCard())) continue;
    idle.emplace_back(driver);
  }
  if (idle.empty()) co_return;
  bool gave = false;
  for (auto& driver : idle) {
    // The wait comes before each plant: three idle plants get their armour at about 0.1, 0.2 and
    // 0.3 s. One that died meanwhile still takes up its 0.1 s.
    co_await engine::WaitSeconds{Interval};
    // Tested again because the plant may have died or been destroyed during the wait.
    if (!driver || driver->IsDead()) continue;
    driver->AddDefence(Armour);
    gave = true;
  }
  // Stays silent if every idle plant was lost before its turn came.
  if (gave) TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
