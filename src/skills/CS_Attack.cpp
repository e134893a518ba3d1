/*
 * Runs a card's attack from the volleys down to the single hit. Execute gives ExecuteWith a way to
 * find targets; ExecuteWith loops over volleys, lanes and strikes and awaits Attack for each
 * target found. Attack plays the lunge, whose contact callback reaches HitAtContact, where the
 * strike is announced and the damage handed over. GetAttackRangeList walks the same lanes without
 * attacking. Drivers are held as engine::Ref because they may be destroyed while a routine is
 * suspended.
 */
#include "skills/CS_Attack.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/CardSkillUtils.h"
#include "cards/view/ICardView.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Cards::Skill {
namespace {

// The attack and the range list both take their direction from here, so the cells shown agree with
// the cells attacked.
int AttackDirection(const Card& card) { return card.cardData->IsEnemy ? 1 : 0; }

}  // namespace

std::shared_ptr<CS_Attack> CS_Attack::GetAttackSkill(Card* owner) {
  if (!owner || !owner->SkillManager()) return nullptr;
  for (const auto& skill : owner->SkillManager()->GetSkillDic())
    if (auto attack = std::dynamic_pointer_cast<CS_Attack>(skill)) return attack;
  return nullptr;
}

void CS_Attack::OnAdd() { AddAttackMode(0, 1); }

// Lanes keep the order in which they were first added. Starting from lane 0 with 1 strike, adding
// (1, 2) appends a lane, and adding (0, -1) then leaves lane 0 in place with 0 strikes.
void CS_Attack::AddAttackMode(int offset, int addValue) {
  for (auto& [laneOffset, strikes] : _attackModeDic)
    if (laneOffset == offset) {
      strikes += addValue;
      return;
    }
  _attackModeDic.emplace_back(offset, addValue);
}

engine::Routine CS_Attack::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  return ExecuteWith(driver, [this](CardGrid* start, int direction, int range) {
    return FindOpposingTarget(start, direction, range);
  });
}

CardDriver* CS_Attack::FindOpposingTarget(CardGrid* start, int direction, int range) const {
  return CardSkillUtils::FindTargetCard(card, start, direction, range);
}

// Strikes run one after another, never together. With a multiplier of 2 and lanes of 1 and 2
// strikes, up to 2 * (1 + 2) = 6 strikes are made.
engine::Routine CS_Attack::ExecuteWith(CardDriver* driver, TargetFinder findTarget) {
  engine::Ref<CardDriver> self(driver);
  if (!self || !card) co_return;
  const CardData& data = *card->cardData;
  // One snapshot for the whole attack: a buff gained mid-attack waits for the next turn.
  const int direction = AttackDirection(*card);
  const int range = data.AttackRange();
  const int damage = std::max(0, data.AttackDamage());
  const int volleys = std::max(0, data.AttackMultiplier());
  // An attack without damage normally ends here; MustAttackEven0Damage lets it go on so that its
  // on-hit effects still happen.
  if (damage == 0 && !data.MustAttackEven0Damage) co_return;

  for (int volley = 0; volley < volleys; ++volley) {
    // Lanes are read live, unlike the damage. The index and the copied pair stay valid if
    // AddAttackMode grows the vector during a wait, where an iterator or reference would not.
    for (size_t lane = 0; lane < _attackModeDic.size(); ++lane) {
      const auto [offset, strikes] = _attackModeDic[lane];
      Game::Scene::Battle::GridManager* board = Game::Scene::Battle::GridManager::Instance();
      if (!self || !board) co_return;
      // The cell is looked up again for each lane, so an attacker moved during an earlier strike
      // aims from where it now stands.
      CardGrid* current = self->TargetGrid();
      if (!current) co_return;
      CardGrid* start = board->GetGrid(board->Row(*current), board->Col(*current) + offset);
      // A lane whose starting cell does not exist is skipped, and the remaining lanes still
      // attack.
      if (!start) continue;
      for (int strike = 0; strike < strikes; ++strike) {
        CardDriver* target = findTarget(start, direction, range);
        if (!target) continue;
        if (!self || self->IsDead()) co_return;
        co_await Attack(target, self.Get(), damage);
      }
    }
  }
}

engine::Routine CS_Attack::Attack(CardDriver* target, CardDriver* driver, int damage) {
  engine::Ref<CardDriver> aimed(target);
  if (!aimed || aimed->IsDead() || !card) co_return;
  // More volleys make each one quicker: a multiplier of 1 gives 0.5, 2 gives 0.25, and from 5
  // upwards it stays at 0.1.
  const float factor = std::clamp(1.0f / (2.0f * static_cast<float>(card->cardData->AttackMultiplier())), 0.1f, 1.0f);
  // Both callbacks hold a bare this, and the kill callback travels on inside the AttackData, so
  // the skill must outlive the hurt routine that calls it.
  co_await PlayAttackAnimationAndHit(driver, target, damage, AttackType::Normal,
                                     [this](CardDriver* victim) { OnKillAction.Invoke(victim); }, factor,
                                     [this](CardDriver* hit) { OnAttackTarget.Invoke(hit); });
  // The next strike starts only once this hit has been resolved. A named awaiter:
  // GCC 12 mis-destroys a braced temporary holding captures inside co_await.
  engine::WaitUntil resolved{[aimed] { return !aimed || !aimed->IsResolvingHurt(); }};
  co_await resolved;
}

// With factor 0.5 and distance 1, L is 2 * 0.5 = 1. The lunge starts at 0.2, contact comes at
// 0.25, the shake ends at 0.35, and the return runs from there to 0.65.
engine::Routine CS_Attack::PlayAttackAnimationAndHit(CardDriver* driver, CardDriver* target, int damage,
                                                     AttackType attackType, KillHandler onKill,
                                                     float attackMultiplierFactor,
                                                     std::function<void(CardDriver*)> onAttackTarget) {
  engine::Ref<CardDriver> self(driver);
  engine::Ref<CardDriver> aimed(target);
  if (!self || !aimed || aimed->IsDead()) co_return;
  const float f = attackMultiplierFactor;

  engine::Transform& body = self->transform();
  const glm::vec3 S = body.position();
  const glm::vec3 T = aimed->Position();
  const float distance = glm::length(S - T);
  // When the two cards share a position there is no direction to normalise, and a zero vector
  // avoids dividing by zero.
  const glm::vec3 back = distance > 0.00001f ? (S - T) / distance : glm::vec3(0.0f);
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const float L = std::clamp(3.0f * distance, 1.0f, 2.0f) * f;

  auto sequence = engine::tween::MakeSequence();
  sequence->LinkTo(self.Get());
  engine::Transform* view = self->ViewTransform();
  if (view)
    sequence->Insert(0.0f, engine::tween::LocalRotateTo(*view, glm::vec3(0.0f, engine::Random::Range(-10.0f, 10.0f), 0.0f), 0.2f));
  {
    auto stepBack = engine::tween::MoveTo(body, S + 0.03f * back, 0.2f);
    stepBack->SetEase(engine::tween::Ease::InCubic);
    sequence->Insert(0.0f, stepBack);
  }
  const float lungeTime = 0.05f * L;
  {
    auto lunge = engine::tween::MoveTo(body, T + 0.12f * back + 0.004f * up, lungeTime);
    lunge->SetEase(engine::tween::Ease::InCubic);
    sequence->Insert(0.2f, lunge);
  }
  const float contact = 0.2f + lungeTime;
  // Either card may be gone by the time of contact, so the callback holds references and lands no
  // hit unless both remain.
  sequence->InsertCallback(contact, [self, aimed, damage, attackType, onKill, onAttackTarget] {
    if (self && aimed) HitAtContact(self.Get(), aimed.Get(), damage, attackType, onKill, onAttackTarget);
  });
  if (view) sequence->Insert(contact, engine::tween::LocalRotateTo(*view, glm::vec3(0.0f), 0.2f * f));
  engine::tween::ShakeSettings shake;
  shake.strength = glm::vec3(0.0f, 8.0f, 0.0f);
  shake.vibrato = 15;
  shake.randomness = 90.0f;
  shake.fadeOut = true;
  sequence->Insert(contact, engine::tween::ShakeRotation(body, 0.2f * f, shake));
  sequence->AppendInterval(0.1f * f);
  // The return goes to the position recorded before the step back, so repeated strikes do not make
  // the card drift.
  sequence->Insert(contact + 0.2f * f, engine::tween::MoveTo(body, S, 0.3f * L));
  co_await sequence->WaitForCompletion();
}

// The order matters: the landed message first, then the on-hit listeners, then Hurt. CS_ArmorBreak
// depends on being called before Hurt, since it must add its listener in time.
void CS_Attack::HitAtContact(CardDriver* driver, CardDriver* target, int damage, AttackType attackType,
                             const KillHandler& onKill, const std::function<void(CardDriver*)>& onAttackTarget) {
  if (!target || target->IsDead()) return;
  Events::GameEvent::GameEventMessage::OnAttackHitLanded landed;
  landed.attacker = driver;
  landed.target = target;
  landed.targetPosition = target->Position();
  Quillmoor::Event::EventMgr::Trigger<Events::GameEvent::GameEventMessage::OnAttackHitLanded>(&landed);
  engine::Ref<CardDriver> aimed(target);
  if (onAttackTarget) onAttackTarget(target);
  // A listener may have finished the target off already.
  if (!aimed) return;
  if (const engine::Template* particle = engine::Templates::TryLoad("CardEffect/HitParticle")) {
    engine::GameObject* effect = engine::Instantiate(*particle, target->Position());
    // The particle is turned half round for a target that is not an enemy, because that strike
    // comes from the opposite direction.
    if (effect && target->GetCard() && !target->GetCard()->cardData->IsEnemy)
      effect->transform().SetEulerAngles(effect->transform().eulerAngles() + glm::vec3(0.0f, 180.0f, 0.0f));
  }
  // The hit is shared, so hurt listeners can change its Damage in place before it is applied.
  auto hit = std::make_shared<AttackData>();
  hit->attackType = attackType;
  hit->Damage = damage;
  hit->OnKill = onKill;
  hit->attacker = driver;
  hit->hurter = target;
  hit->KnockForce = 0.03f;
  target->Hurt(hit);
}

// No value means there is no range to show, while an empty list means the lanes reach no cell. The
// starting cell of a lane is not included, because the walk steps forward before it adds anything.
std::optional<std::vector<CardGrid*>> CS_Attack::GetAttackRangeList(CardGrid* sourceGrid) {
  if (!sourceGrid || !card) return std::nullopt;
  const CardData& data = *card->cardData;
  auto config = card->Config();
  const bool mustShow = (config && config->MustShowAttackRange) || data.MustAttackEven0Damage;
  if (data.AttackDamage() <= 0 && !mustShow) return std::nullopt;
  Game::Scene::Battle::GridManager* board = Game::Scene::Battle::GridManager::Instance();
  if (!board) return std::nullopt;
  const int direction = AttackDirection(*card);
  const int range = data.AttackRange();
  std::vector<CardGrid*> cells;
  for (const auto& [offset, strikes] : _attackModeDic) {
    if (strikes <= 0) continue;
    CardGrid* current = board->GetGrid(board->Row(*sourceGrid), board->Col(*sourceGrid) + offset);
    // The walk ends at the first missing cell, so a range of 3 with only two cells ahead adds two.
    for (int step = 0; current && step < range; ++step) {
      current = CardSkillUtils::FindNearGrid(direction, current);
      if (current) cells.push_back(current);
    }
  }
  return cells;
}

}  // namespace Game::Cards::Skill
