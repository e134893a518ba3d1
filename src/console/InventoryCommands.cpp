/*
 * Changes the run's deck or money from the console. The deck commands get the deck from
 * RunDeckOrReport and stop when it returns null, while AddMoney checks the run manager itself.
 */
#include "console/InventoryCommands.h"

#include "battle/CardInventory.h"
#include "cards/CardFactory.h"
#include "cards/config/ConfigLoader.h"
#include "console/CommandGuards.h"
#include "engine/Log.h"
#include "run/RogueManager.h"

namespace Game::ConsoleCmds {

void InventoryCommands::InventoryAddCard(Game::Cards::CardType cardType) {
  auto* inventory = RunDeckOrReport();
  if (!inventory) return;
  auto data = Game::Cards::CardFactory::CreateCardData(cardType);
  if (!data) {
    // Without card data the deck stays as it was, and the log names the type.
    engine::Log::Error("no card config for " + Quillmoor::EnumToString(cardType));
    return;
  }
  inventory->AddCard(std::move(data));
}

void InventoryCommands::DeckAddAll() {
  auto* inventory = RunDeckOrReport();
  if (!inventory || !Game::Cards::ConfigLoader::CardConfigsDic) return;
  // A config that yields no card is skipped without a log entry, and the rest are still added.
  for (const auto& [type, config] : *Game::Cards::ConfigLoader::CardConfigsDic)
    if (auto data = Game::Cards::CardFactory::CreateCardDataFromConfig(config.get())) inventory->AddCard(std::move(data));
}

void InventoryCommands::InventoryClear() {
  if (auto* inventory = RunDeckOrReport()) inventory->Init({});
}

void InventoryCommands::AddMoney(int value) {
  auto* run = Game::Rogue::RogueManager::Instance();
  if (!run) {
    engine::Log::Error("run manager is null");
    return;
  }
  run->AddMoney(value);
}

}  // namespace Game::ConsoleCmds
