/*
 * Lets the player choose one hand card and adds or removes its exhaust tag. Run gathers the cards
 * the chosen kind can change, opens the picker on them and waits frame by frame. The confirm
 * callback applies the change through Apply and then raises the flag that ends the wait.
 */
#include "usages/skill/ExhaustPick.h"

#include <memory>
#include <typeindex>
#include <vector>

#include "battle/HandManager.h"
#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardSkillManager.h"
#include "framework/Service.h"

namespace Game::Cards::Usage {

using Game::Scene::Battle::CardPtr;
using Game::Scene::Battle::HandManager;
using Game::Scene::Battle::ICardPicker;

namespace {
bool HoldsExhaust(const Card& card) {
  return card.SkillManager() && card.SkillManager()->IsContainsSkillClass(ExhaustPick::ExhaustClass);
}

void Apply(ExhaustPickKind kind, const CardPtr& card) {
  if (!card || !card->SkillManager()) return;
  Buff::CardSkillManager& skills = *card->SkillManager();
  if (kind == ExhaustPickKind::Add) {
    skills.AddCardSkill(ExhaustPick::ExhaustSkillName, false);
    return;
  }
  for (const auto& held : skills.GetSkillDic())
    if (held->ClassName() == ExhaustPick::ExhaustClass) {
      // The loop ends right after the removal, since the walked collection may have changed.
      skills.RemoveSkill(std::type_index(typeid(*held)));
      return;
    }
}
}  // namespace

engine::Routine ExhaustPick::Run(ExhaustPickKind kind) {
  HandManager* hand = HandManager::Instance();
  ICardPicker* picker = Quillmoor::Service<ICardPicker>::Get();
  if (!hand || !picker) co_return;
  std::vector<CardPtr> candidates;
  for (const CardPtr& card : hand->GetAllHandsCard()) {
    if (!card) continue;
    // Adding offers untagged cards that aren't creatures; removing offers any tagged card,
    // creatures included.
    const bool wanted = kind == ExhaustPickKind::Add
                            ? !HoldsExhaust(*card) && card->cardData->CardClass != CardClass::Creature
                            : HoldsExhaust(*card);
    if (wanted) candidates.push_back(card);
  }
  if (candidates.empty()) co_return;
  // Shared with both callbacks, so the flag stays valid for the picker even if this routine is
  // destroyed first.
  auto finished = std::make_shared<bool>(false);
  picker->OpenForSelection(
      candidates,
      [finished, kind](const std::vector<CardPtr>& picked) {
        if (picked.size() == 1) Apply(kind, picked.front());
        *finished = true;
      },
      ICardPicker::SortType::ByType, 1, 1, kind == ExhaustPickKind::Add ? AddHint : RemoveHint, false,
      // A newer opening that supersedes this one ends the wait too; the pick is then lost.
      [finished] { *finished = true; });
  while (!*finished) co_await engine::NextFrame{};
}

}  // namespace Game::Cards::Usage
