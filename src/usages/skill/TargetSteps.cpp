/*
 * Supplies the steps of skills that act on board cards: checks, flashes, sounds, buff layers, hits
 * and lists of living targets. Most are thin wrappers over SkillSteps and the skill effects;
 * AddLayers, Hit and Living hold the logic of their own.
 */
#include "usages/skill/TargetSteps.h"

#include <typeindex>

#include "battle/grid/GridManager.h"
#include "cards/AttackData.h"
#include "cards/CardData.h"
#include "cards/CardDriverRef.h"
#include "cards/buffs/CardBuff.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Usage::TargetSteps {

using Game::Scene::Battle::GridManager;

// Not the opposite of IsFriend: a null card or one without data is neither.
bool IsEnemy(const Card* card) { return card && card->cardData && card->cardData->IsEnemy; }
bool IsEnemyCreature(const Card* card) { return IsEnemy(card) && IsCreature(card); }

bool Holds(const CardDriver* driver) { return driver && driver->GetCard(); }

void Flash(CardDriver* driver, const engine::Color& color) { Skill::Effects::Flash(driver, color); }
void FlashPoison(CardDriver* driver) { Skill::Effects::Flash(driver, std::string(PoisonColor)); }
void Shake(CardDriver* driver) { Skill::Effects::Shake(driver); }

void Draw2At(CardDriver* driver) {
  if (driver) PlaySound(Draw2Sound, driver->Position(), 0.4f);
}

void ElectricitySoundAtOrigin() { PlaySound(ElectricitySound, glm::vec3(0.0f), 1.0f); }

std::shared_ptr<Buff::CardBuff> AddLayers(CardDriver* driver, const std::string& buffName, int layers) {
  if (!Holds(driver) || layers == 0) return nullptr;
  auto* manager = driver->GetCard()->SkillManager();
  if (!manager) return nullptr;
  auto buff = manager->AddCardBuff(buffName, layers);
  // A buff at 2 layers given -2 comes back at 0, and this call has the manager clear it. The buff
  // is still returned, so a non-null result doesn't mean it stays on the card.
  if (buff && buff->Layer() == 0) manager->RemoveLayer(std::type_index(typeid(*buff)), 0);
  return buff;
}

// Builds fresh attack data for each call, so hitting several targets shares nothing between them
// but the attacker and what onKill captures.
void Hit(const CardDriverRef& attacker, CardDriver* target, int damage, std::function<void(CardDriver*)> onKill,
         bool ignoreArmor) {
  if (!target) return;
  auto hit = std::make_shared<AttackData>();
  hit->attackType = AttackType::Skill;
  hit->Damage = damage;
  hit->attacker = attacker;
  hit->OnKill = std::move(onKill);
  hit->IgnoreArmor = ignoreArmor;
  target->Hurt(hit);
}

namespace {
// Takes the list by value and filters that copy, which keeps the grid's order. Holds is tested
// first because IsDead and GetCard need a driver.
std::vector<CardDriver*> Living(std::vector<CardDriver*> drivers, bool creaturesOnly) {
  std::erase_if(drivers, [creaturesOnly](CardDriver* d) {
    return !Holds(d) || d->IsDead() || (creaturesOnly && !IsCreature(d->GetCard()));
  });
  return drivers;
}
}  // namespace

// Covers every enemy card, creature or not, while the friend list below keeps creatures only.
// Without a grid both are empty.
std::vector<CardDriver*> LivingEnemies() {
  auto* grid = GridManager::Instance();
  return grid ? Living(grid->GetAllEnemyCardDriver(), false) : std::vector<CardDriver*>{};
}
std::vector<CardDriver*> LivingFriendCreatures() {
  auto* grid = GridManager::Instance();
  return grid ? Living(grid->GetAllFriendCardDriver(), true) : std::vector<CardDriver*>{};
}

}  // namespace Game::Cards::Usage::TargetSteps
