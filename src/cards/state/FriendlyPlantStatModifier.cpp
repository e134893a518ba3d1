/*
 * Changes the health of friendly creatures, either for one record or across the records that
 * ICardRecordSources lists. The bulk methods share one enumeration that filters and removes
 * repeats, and single and bulk bonuses both go through ApplyMaxHealthDelta, so current health
 * moves together with the maximum.
 */
#include "cards/state/FriendlyPlantStatModifier.h"

#include <algorithm>
#include <set>

#include "cards/CardData.h"
#include "cards/ICardRecordSources.h"
#include "cards/state/GameGloabalState.h"
#include "framework/Service.h"

namespace Game::ITEM {

bool FriendlyPlantStatModifier::IsFriendlyCreature(const Game::Cards::CardData& data) {
  return !data.IsEnemy && data.CardClass == Game::Cards::CardClass::Creature;
}

void FriendlyPlantStatModifier::ApplyIfFriendlyCreature(Game::Cards::CardData* data) {
  if (!data || !IsFriendlyCreature(*data)) return;
  ApplyMaxHealthDelta(*data, GameGloabalState::FriendlyPlantMaxHealthBonus);
}

void FriendlyPlantStatModifier::RetrofitAllFriendlyPlantsForFragilePactAdded() {}

void FriendlyPlantStatModifier::ApplyMaxHealthDelta(Game::Cards::CardData& data, int delta) {
  if (delta == 0) return;
  const int oldHealth = data.Health();
  // With delta 2, health 3 of 5 becomes 5 of 7; with delta -4 it becomes 1 of 1, the health being
  // raised from -1 to the floor.
  data.MaxHealth = std::max(1, data.MaxHealth + delta);
  const int health = oldHealth + delta;
  // A bonus taken away again must not kill a creature that was alive.
  data.SetHealth(oldHealth > 0 ? std::max(1, health) : health);
}

void FriendlyPlantStatModifier::RetrofitAllFriendlyPlantsForMaxHpBonusAdded(int delta) {
  if (delta == 0) return;
  for (const auto& record : EnumerateAllFriendlyCreatureCardDatas()) ApplyMaxHealthDelta(*record, delta);
}

void FriendlyPlantStatModifier::ClampAllFriendlyPlantsHealthToMax() {
  for (const auto& record : EnumerateAllFriendlyCreatureCardDatas())
    record->SetHealth(std::min(record->Health(), record->MaxHealth));
}

std::vector<FriendlyPlantStatModifier::Record> FriendlyPlantStatModifier::EnumerateAllFriendlyCreatureCardDatas() {
  std::vector<Record> result;
  const auto* sources = Quillmoor::Service<Game::Cards::ICardRecordSources>::Get();
  if (!sources) return result;
  std::set<const Game::Cards::CardData*> seen;
  // A record listed twice would otherwise receive the same delta twice. Repeats are judged by
  // pointer, so separate records with equal contents both stay.
  for (const auto& record : sources->AllCardRecords())
    if (record && IsFriendlyCreature(*record) && seen.insert(record.get()).second) result.push_back(record);
  return result;
}

}  // namespace Game::ITEM
