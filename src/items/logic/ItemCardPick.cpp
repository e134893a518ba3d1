/*
 * Opens the card picker and suspends until one of its two callbacks sets a shared flag.
 */
#include "items/logic/ItemCardPick.h"

#include "battle/IBattleUIServices.h"
#include "framework/Service.h"

namespace Game::ITEM::Logic {

using Picker = Game::Scene::Battle::ICardPicker;

bool HasCardPicker() { return Quillmoor::Service<Picker>::Get() != nullptr; }

engine::Routine PickOneCard(std::vector<std::shared_ptr<Game::Cards::Card>> cards, std::string hint, PickedCard onPicked) {
  auto* picker = Quillmoor::Service<Picker>::Get();
  // With no picker or no cards the routine ends at once and onPicked is not called.
  if (!picker || cards.empty()) co_return;
  // Shared with both callbacks, so the flag stays valid even if they outlive the routine.
  auto answered = std::make_shared<bool>(false);
  picker->OpenForSelection(
      cards,
      [answered, onPicked](const std::vector<std::shared_ptr<Game::Cards::Card>>& picks) {
        if (*answered) return;
        *answered = true;
        // Any answer other than one non-null card ends the wait without a pick.
        if (picks.size() == 1 && picks.front() && onPicked) onPicked(picks.front());
      },
      Picker::SortType::ByType, 1, 1, hint, false, [answered] { *answered = true; });
  while (!*answered) co_await engine::NextFrame{};
}

}  // namespace Game::ITEM::Logic
