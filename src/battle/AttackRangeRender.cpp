/*
 * Turns cell markers on for a card's attack range and off again. A hover ray over the board and a
 * direct call with a card and a cell both get their cells from GetGridInRange and light them
 * through Show, which records each lit cell in a shared buffer. HideBuffer works from that record,
 * so a marker lit without going through Show would not be turned off here.
 */
#include "battle/AttackRangeRender.h"

#include "battle/IAttackRangeSkill.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"

namespace Game::Scene::Battle {

void AttackRangeRender::Awake() {
  BaseMonoManager::Awake();
  cardDetecator = Quillmoor::RayDetector(engine::LayerMask::GetMask({"Card"}));
}

void AttackRangeRender::ShowCardAttackRange() {
  cardDetecator.RaycastHoverDetect(
      engine::LayerMask::GetMask({"Card"}), [this](engine::GameObject* object) { OnCardEnter(object); },
      [this](engine::GameObject* object) { OnCardExit(object); });
}

void AttackRangeRender::OnCardEnter(engine::GameObject* object) {
  if (!object) return;
  auto* driver = object->GetComponent<Game::Cards::CardDriver>();
  if (!driver || !driver->GetCard()) return;
  Card* card = driver->GetCard();
  Show(GetGridInRange(card, driver->TargetGrid()), card->cardData->IsEnemy ? -1 : 1);
}

void AttackRangeRender::OnCardExit(engine::GameObject*) { Clear(); }

void AttackRangeRender::ShowCardAttackRange(Card* card, CardGrid* grid) {
  if (!card || !grid) return;
  // A repeated call with the same card and cell stops here, so the markers are not rebuilt while
  // the aim rests.
  if (tempCard == card && tempGrid.Get() == grid) return;
  tempCard = card;
  tempGrid = engine::Ref<CardGrid>(grid);
  // The old markers go first; otherwise the cells of the last aim would stay lit beside the new
  // ones.
  HideBuffer();
  Show(GetGridInRange(card, grid), card->cardData->IsEnemy ? -1 : 1);
}

std::optional<AttackRangeRender::GridList> AttackRangeRender::GetGridInRange(Card* sourceCard, CardGrid* sourceGrid) {
  if (!sourceCard || !sourceCard->SkillManager()) return std::nullopt;
  // The first skill that can name a range decides, and later ones are not asked.
  for (const auto& skill : sourceCard->SkillManager()->GetSkillDic())
    if (auto* ranged = dynamic_cast<IAttackRangeSkill*>(skill.get())) return ranged->GetAttackRangeList(sourceGrid);
  return std::nullopt;
}

void AttackRangeRender::Show(const std::optional<GridList>& grids, int attackDir) {
  if (!grids) return;
  for (CardGrid* grid : *grids) {
    if (!grid) continue;
    grid->ShowAttackRange(true, attackDir);
    buffer.emplace_back(grid);
  }
}

void AttackRangeRender::HideBuffer() {
  for (auto& grid : buffer)
    if (grid) grid->ShowAttackRange(false, 1);
  buffer.clear();
}

void AttackRangeRender::Clear() {
  if (buffer.empty()) return;
  HideBuffer();
  tempCard = nullptr;
  tempGrid = {};
}

}  // namespace Game::Scene::Battle
