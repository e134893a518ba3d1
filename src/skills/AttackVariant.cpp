/*
 * Gives attack-refining skills their link to the card's CS_Attack and their searches of the board.
 * AttachTo stores the attack and Detach hands it back for unhooking. The two searches start from
 * the target's cell and pass every candidate through IsOtherSide, so they share one rule for who
 * may be affected.
 */
#include "skills/AttackVariant.h"

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "framework/audio/Audio3DManager.h"

namespace Game::Cards::Skill {

using Game::Scene::Battle::GridManager;

std::shared_ptr<CS_Attack> AttackVariant::AttachTo() {
  // Clearing first means a card without an attack yields null, not the attack found by an earlier
  // call.
  attached_.reset();
  if (card && card->SkillManager()) card->SkillManager()->TryGetSkill(attached_);
  return attached_;
}

std::shared_ptr<CS_Attack> AttackVariant::Detach() { return std::exchange(attached_, nullptr); }

Buff::CardSkillManager* AttackVariant::SkillsOf(CardDriver* driver) {
  return driver && driver->GetCard() ? driver->GetCard()->SkillManager() : nullptr;
}

void AttackVariant::PlaySound(const std::string& key, CardDriver* at) {
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance(); audio && at)
    audio->PlayAtPosition(key, at->Position(), 1.0f, 1.0f);
}

bool AttackVariant::IsOtherSide(CardDriver* driver) const {
  // A null driver or one without a card counts as not on the other side, which lets the searches
  // pass in empty cells unchecked.
  return card && driver && driver->GetCard() && driver->GetCard()->cardData->IsEnemy != card->cardData->IsEnemy;
}

void AttackVariant::ForEachAround(CardDriver* target, bool withCentre,
                                  const std::function<void(CardDriver*)>& each) const {
  auto* grid = GridManager::Instance();
  if (!grid || !target || !target->TargetGrid()) return;
  const int row = target->TargetGrid()->Row;
  const int col = target->TargetGrid()->Col;
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc) {
      if (dr == 0 && dc == 0 && !withCentre) continue;
      // Each cell is read just before its callback, so a callback that moves or removes a card
      // changes what later cells yield.
      auto* cell = grid->GetGrid(row + dr, col + dc);
      CardDriver* other = cell ? cell->GetCardDriver() : nullptr;
      if (IsOtherSide(other)) each(other);
    }
}

// The result is a snapshot of raw pointers. It does not keep the drivers alive, so it should not
// be held across a wait without further checks.
std::vector<CardDriver*> AttackVariant::OthersInColumn(CardDriver* target) const {
  std::vector<CardDriver*> found;
  auto* grid = GridManager::Instance();
  if (!grid || !target || !target->TargetGrid()) return found;
  const int row = target->TargetGrid()->Row;
  const int col = target->TargetGrid()->Col;
  for (int r = 0; r < grid->Length(); ++r) {
    if (r == row) continue;
    auto* cell = grid->GetGrid(r, col);
    CardDriver* other = cell ? cell->GetCardDriver() : nullptr;
    if (IsOtherSide(other)) found.push_back(other);
  }
  return found;
}

}  // namespace Game::Cards::Skill
