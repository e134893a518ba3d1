/*
 * Strikes the buff's card and random cards of its side with damage taken from the layers. Phase
 * end, the card's death and Trigger all lead to ElectronicCoroutine, which one flag limits to a
 * single strike until Execute clears it. Phase end and Trigger then shed layers through
 * HandleCoroutine; death does not. The routines wait between steps, so they hold shared pointers
 * to the buff and its card and test drivers again after waiting.
 */
#include "cards/buffs/Buff_Electronic.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/ICardBoard.h"
#include "cards/state/GameBattleState.h"
#include "cards/state/GameGloabalState.h"
#include "cards/view/ICardView.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "framework/Service.h"
#include "framework/event/EventMgrCoroutine.h"

namespace Game::Cards::Buff {
namespace {

using Quillmoor::Event::EventMgrCoroutine;

void SpawnLightning(const glm::vec3& at) {
  if (const engine::Template* source = engine::Templates::TryLoad(Buff_Electronic::LightningEffectPath))
    engine::Instantiate(*source, at);
}

}  // namespace

engine::Routine Buff_Electronic::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) {
  // Acting re-arms the strike; it does not strike.
  IsWorkedThisTurn = false;
  return {};
}

void Buff_Electronic::OnAdd() {
  SetIsDebuff(true);
  if (card) card->OnDead().AddListener(Quillmoor::Bind<&Buff_Electronic::OnCardDead>(this));
}

void Buff_Electronic::OnRemove() {
  if (card) card->OnDead().RemoveListener(Quillmoor::Bind<&Buff_Electronic::OnCardDead>(this));
}

void Buff_Electronic::OnDriverBind(CardDriver* bound) {
  driver = bound;
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>(
      Quillmoor::Bind<&Buff_Electronic::OnPhaseEnd>(this), PhaseEndPriority);
}

void Buff_Electronic::OnDriverDisBind(CardDriver*) {
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleEndCoroutine>(
      Quillmoor::Bind<&Buff_Electronic::OnPhaseEnd>(this));
  driver = nullptr;
}

// Finds this buff in the manager's list to share the ownership that already exists. A new
// shared_ptr made from this would be a second owner and delete the buff twice. Null when the buff
// is not in the list.
std::shared_ptr<CardBuff> Buff_Electronic::Self() const {
  if (!card || !card->SkillManager()) return nullptr;
  for (const auto& skill : card->SkillManager()->GetSkillDic())
    if (skill.get() == this) return std::static_pointer_cast<CardBuff>(skill);
  return nullptr;
}

engine::Routine Buff_Electronic::OnPhaseEnd(EventDefine_Game::OnBattleEndCoroutine*) {
  // These two locals live in the coroutine's frame, so the buff and the card outlast the waits
  // below even if the manager lets go of them.
  auto keep = Self();
  std::shared_ptr<Card> keepCard = driver ? driver->CardPtr() : nullptr;
  co_await ElectronicCoroutine(1, driver);
  // Runs even when the strike was skipped because the flag was already set, so layers are shed at
  // each phase end.
  co_await HandleCoroutine();
}

engine::Routine Buff_Electronic::OnCardDead(std::shared_ptr<AttackData>, CardDriver* dying) {
  auto keep = Self();
  std::shared_ptr<Card> keepCard = dying ? dying->CardPtr() : nullptr;
  co_await ElectronicCoroutine(1, dying);
}

void Buff_Electronic::Trigger(int incentive, CardDriver* target, std::function<void(CardDriver*)>) {
  if (!target || target->IsDead() || Layer() <= 0) return;
  // The strike runs as a routine on the target, so Trigger returns before any damage lands.
  target->StartCoroutine(StrikeThenLose(incentive, target));
}

engine::Routine Buff_Electronic::StrikeThenLose(int incentive, CardDriver* target) {
  auto keep = Self();
  std::shared_ptr<Card> keepCard = target->CardPtr();
  co_await ElectronicCoroutine(incentive, target);
  co_await HandleCoroutine();
}

int Buff_Electronic::LayersKept(int layer, int inductionCount) {
  if (inductionCount <= 0) return 0;
  // The cast drops the fraction: 10 layers keep 7 (from 7.5), 4 keep 3, and a single layer keeps
  // 0.
  return static_cast<int>(static_cast<float>(layer) * 3.0f * 0.25f);
}

engine::Routine Buff_Electronic::HandleCoroutine() {
  CardSkillManager* owner = manager ? manager : (card ? card->SkillManager() : nullptr);
  if (!owner) co_return;
  const int kept = LayersKept(Layer(), Game::Scene::Battle::GameBattleState::ElectrostaticInductionCount);
  // RemoveLayer takes the number to lose, not the number to keep: 10 layers with 7 kept loses 3.
  owner->RemoveLayer<Buff_Electronic>(Layer() - kept);
}

engine::Routine Buff_Electronic::ElectronicCoroutine(int incentive, CardDriver* source) {
  if (IsWorkedThisTurn) co_return;
  // Set before the first wait, so another trigger that arrives during the waits is turned away.
  IsWorkedThisTurn = true;
  engine::Ref<CardDriver> holder(source);
  co_await engine::WaitSeconds{engine::Random::Range(0.0f, 0.4f)};
  if (holder && holder->CardView) holder->CardView->Flash(std::string(FlashColor), 0.1f, 0.2f, 0.2f);
  co_await engine::WaitSeconds{0.2f};
  if (holder) SpawnLightning(holder->Position());

  std::vector<engine::Ref<CardDriver>> targets;
  if (holder) targets.emplace_back(holder.Get());
  // Without a card there is no board lookup, which keeps the card->cardData read below from
  // meeting a null card.
  const ICardBoard* board = card ? Quillmoor::Service<ICardBoard>::Get() : nullptr;
  if (board) {
    const bool isEnemy = card->cardData->IsEnemy;
    // Each candidate gets a random key, and sorting by key shuffles them, so taking the first few
    // never picks the same entry twice.
    std::vector<std::pair<uint32_t, CardDriver*>> others;
    for (CardDriver* other : board->GetAllCardDrivers())
      if (other && other != source && other->GetCard() && other->GetCard()->cardData->IsEnemy == isEnemy)
        others.emplace_back(engine::Random::NextUInt(), other);
    std::sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int bonus = isEnemy ? 0 : Game::ITEM::GameGloabalState::FriendlyElectricitySpreadBonus;
    // Friendly cards with a bonus of 1 and 5 candidates hit 3 others; with 1 candidate they hit 1.
    // The lower bound stops a negative bonus from giving a negative count.
    const int count = std::clamp(2 + bonus, 0, static_cast<int>(others.size()));
    for (int i = 0; i < count; ++i) targets.emplace_back(others[i].second);
  }

  for (const auto& target : targets) {
    if (target && !target->IsDead()) {
      // Each target gets its own AttackData because hurt listeners change Damage in place. Layer()
      // is read again for each hit: 4 layers with incentive 2 deal 8.
      auto hit = std::make_shared<AttackData>();
      hit->attackType = AttackType::Electronic;
      hit->Damage = Layer() * incentive;
      target->Hurt(hit);
      SpawnLightning(target->Position());
    }
    co_await engine::WaitSeconds{0.1f};
  }
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Buff
