/*
 * Opens the card picker and turns its callbacks into one outcome the caller can read after the
 * routine ends. Both callbacks write to a shared Wait, which the loop polls once a frame and
 * copies into the outcome at the end.
 */
#include "usages/skill/PickFromList.h"

#include <utility>

#include "engine/Log.h"
#include "framework/Service.h"

namespace Game::Cards::Usage {

using Game::Scene::Battle::ICardPicker;

engine::Routine PickFromList(std::vector<Game::Scene::Battle::CardPtr> cards, ICardPicker::SortType sortType,
                             int minSelect, int maxSelect, std::string hint, std::shared_ptr<PickOutcome> outcome) {
  // Callers that don't need the result may pass null.
  if (!outcome) outcome = std::make_shared<PickOutcome>();
  ICardPicker* picker = Quillmoor::Service<ICardPicker>::Get();
  if (!picker) co_return;
  struct Wait {
    bool confirmed = false;
    bool closed = false;
    std::vector<Game::Scene::Battle::CardPtr> picks;
  };
  auto wait = std::make_shared<Wait>();
  picker->OpenForSelection(
      cards,
      [wait](const std::vector<Game::Scene::Battle::CardPtr>& picked) {
        wait->confirmed = true;
        wait->picks = picked;
      },
      sortType, minSelect, maxSelect, hint, false, [wait] { wait->closed = true; });
  while (!wait->confirmed && !wait->closed) {
    // The pointer is compared with the current service first, so a picker that has been replaced
    // or removed is never dereferenced.
    if (Quillmoor::Service<ICardPicker>::Get() != picker || !picker->IsOpen()) {
      engine::Log::Warning("[PickFromList] The card picker closed without a pick");
      break;
    }
    co_await engine::NextFrame{};
  }
  outcome->confirmed = wait->confirmed;
  outcome->picks = std::move(wait->picks);
}

}  // namespace Game::Cards::Usage
