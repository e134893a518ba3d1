/*
 * Sells the removal of one deck card at a price that rises with each use. StartDelete checks money
 * and deck and starts a coroutine, which opens the card picker, waits for it to finish and saves
 * the store if a card went. The price is kept in the player's data, and the label is compared with
 * it on every refresh.
 */
#include "run/scenes/store/StoreButtonForCardDelete.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/CardInventory.h"
#include "battle/IBattleUIServices.h"
#include "cards/Card.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"
#include "run/Player.h"
#include "run/RogueManager.h"
#include "run/scenes/store/StoreController.h"

namespace Game::Scene::Store {

using Game::Rogue::RogueManager;
using Game::Scene::Battle::ICardPicker;

void StoreButtonForCardDelete::Awake() {
  if (!priceText) priceText = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
  // Read before the first refresh can turn the label red, so the original colour can be put back.
  if (priceText) defaultPriceColor = priceText->color();
}

int StoreButtonForCardDelete::ShownPrice() {
  const RogueManager* run = RogueManager::Instance();
  if (!run || !run->GetPlayer()) return BasePrice;
  // A stored price of 0 shows as 75, while 125 shows as 125.
  return std::max(BasePrice, run->GetPlayer()->data.storeCardDeletePrice);
}

void StoreButtonForCardDelete::RefreshPriceText() {
  if (!priceText) return;
  const RogueManager* run = RogueManager::Instance();
  const int price = ShownPrice();
  const bool affordable = !run || !run->GetPlayer() || run->GetMoney() >= price;
  // Update calls this each frame, so the text is touched only on a change. The initial shownPrice_
  // of -1 lets the first refresh through.
  if (price == shownPrice_ && affordable == shownAffordable_) return;
  shownPrice_ = price;
  shownAffordable_ = affordable;
  priceText->SetText("$" + std::to_string(price));
  priceText->SetColor(affordable ? defaultPriceColor : UnaffordableColor);
}

void StoreButtonForCardDelete::StartDelete() {
  if (isDeleting) return;
  RogueManager* run = RogueManager::Instance();
  Game::Rogue::Player* player = run ? run->GetPlayer() : nullptr;
  Game::Scene::Battle::CardInventory* deck = run ? run->GetPlayerCardInventory() : nullptr;
  if (!player || !deck) return;
  // Writes the base price into the player's data, so the amount charged matches the label's
  // minimum.
  if (player->data.storeCardDeletePrice <= 0) player->data.storeCardDeletePrice = BasePrice;
  if (run->GetMoney() >= player->data.storeCardDeletePrice && !deck->CardList.empty())
    StartCoroutine(DeleteRoutine());
  else
    RefreshPriceText();
}

engine::Routine StoreButtonForCardDelete::DeleteRoutine() {
  ICardPicker* picker = Quillmoor::Service<ICardPicker>::Get();
  RogueManager* run = RogueManager::Instance();
  Game::Scene::Battle::CardInventory* deck = run ? run->GetPlayerCardInventory() : nullptr;
  if (!picker || !deck || !run->GetPlayer()) co_return;
  // Set after the early exits above, so a failed start does not leave the button blocked.
  isDeleting = true;
  const int price = run->GetPlayer()->data.storeCardDeletePrice;
  // The flags are shared with the picker's callbacks, which may outlive this coroutine's frame.
  auto finished = std::make_shared<bool>(false);
  auto removed = std::make_shared<bool>(false);
  // The wait after this call ends on either callback, and also when the picker closes or is
  // replaced as the service without calling back.
  picker->OpenForSelection(
      deck->GetCard(),
      [finished, removed, price](const std::vector<ICardPicker::CardPtr>& picked) {
        *finished = true;
        RogueManager* live = RogueManager::Instance();
        Game::Scene::Battle::CardInventory* cards = live ? live->GetPlayerCardInventory() : nullptr;
        // The run is looked up and the money checked again, as both may have changed while the
        // picker was open. A refused pick has already set finished, so the wait still ends.
        if (picked.size() != 1 || !picked.front() || !cards || !live->GetPlayer() || live->GetMoney() < price) return;
        cards->RemoveCardsByReference({picked.front()->cardData});
        Game::Rogue::PlayerData& data = live->GetPlayer()->data;
        data.CostMoney(price);
        // The next removal costs more: 75 becomes 100, then 125.
        data.storeCardDeletePrice += PriceIncreasePerDelete;
        if (data.storeCardDeletePrice <= 0) data.storeCardDeletePrice = BasePrice;
        *removed = true;
      },
      ICardPicker::SortType::ByType, 1, 1, Hint, true, [finished] { *finished = true; });
  while (!*finished && picker == Quillmoor::Service<ICardPicker>::Get() && picker->IsOpen()) co_await engine::NextFrame{};
  // Current is null once the store has closed, and then nothing is saved from here.
  if (*removed)
    if (StoreController* store = StoreController::Current) store->SaveStoreState();
  isDeleting = false;
  RefreshPriceText();
}

}  // namespace Game::Scene::Store
