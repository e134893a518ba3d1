// The object half of the card factory: card templates, world card objects, and
// cards put straight onto lawn cells.
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillManager.h"
#include "cards/view/UICardDriver.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/Templates.h"
#include "framework/Service.h"

namespace Game::Cards {
namespace {

// Asked for on each use and not stored, so callers must handle having no board.
ICardBoard* LiveBoard() { return Quillmoor::Service<ICardBoard>::Get(); }

}  // namespace

bool CardFactory::LoadResources() {
  cardPrefab = nullptr;
  cardPrefab = engine::Templates::Load("Card");
  // The canvas template may be missing here; InstantiateUICardShell tries to load it again when it
  // is first needed.
  UIcardPrefab = engine::Templates::TryLoad("UI_Card");
  if (!cardPrefab) {
    engine::Log::Error("[CardFactory] The card template \"Card\" could not be loaded; start-up cannot go on");
    return false;
  }
  return true;
}

CardDriver* CardFactory::CreateCardDriver(std::shared_ptr<Card> card) { return CreateCardDriver(std::move(card), cardPrefab); }

// A null card returns quietly, since CreateCard has already logged an unknown type. The driver is
// bound through Init before the object is handed out, so callers do not get an unbound one.
CardDriver* CardFactory::CreateCardDriver(std::shared_ptr<Card> card, const engine::Template* prefab) {
  if (!card) return nullptr;
  if (!prefab) {
    engine::Log::Error("[CardFactory] No card template to make " + card->cardData->CardName + " from");
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(*prefab);
  auto* driver = object ? object->GetComponent<CardDriver>() : nullptr;
  if (!driver) {
    engine::Log::Error("[CardFactory] The card template " + prefab->path + " carries no CardDriver");
    // Removes the object just made, so a template without a driver leaves nothing behind in the
    // scene.
    if (object) engine::Destroy(object);
    return nullptr;
  }
  driver->Init(card);
  object->SetName(card->cardData->CardName);
  return driver;
}

CardDriver* CardFactory::CopyCardDriver(const Card& sourceCard) { return CreateCardDriver(CopyCard(sourceCard)); }

Game::UI::UICardDriver* CardFactory::InstantiateUICardShell() {
  // Loaded on demand and then kept, so later shells reuse the same template.
  if (!UIcardPrefab) UIcardPrefab = engine::Templates::TryLoad("UI_Card");
  if (!UIcardPrefab) {
    engine::Log::Error("[CardFactory] The canvas card template \"UI_Card\" could not be loaded");
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(*UIcardPrefab);
  auto* driver = object ? object->GetComponent<Game::UI::UICardDriver>() : nullptr;
  if (!driver) {
    engine::Log::Error("[CardFactory] The canvas card template carries no UICardDriver");
    if (object) engine::Destroy(object);
    return nullptr;
  }
  return driver;
}

Game::UI::UICardDriver* CardFactory::CreateUICardDriver(std::shared_ptr<Card> card) {
  if (!card) return nullptr;
  Game::UI::UICardDriver* driver = InstantiateUICardShell();
  if (!driver) return nullptr;
  // The name has to be read before the next line moves the card away.
  driver->gameObject()->SetName(card->cardData->CardName);
  driver->Init(std::move(card));
  return driver;
}

void CardFactory::StartDisplayRoutines(CardDriver& driver) {
  auto* manager = driver.GetCard() ? driver.GetCard()->SkillManager() : nullptr;
  if (!manager) return;
  // A raw pointer is enough, because the routines run on this very driver and stop when it goes.
  CardDriver* target = &driver;
  // The routines are started one after another without waiting for any to finish, so they may
  // overlap.
  for (const auto& skill : manager->GetSkillList())
    // The routine keeps its skill alive even when the skill is taken off meanwhile.
    driver.StartDriverCoroutine(engine::MakeRoutine([skill, target] { return skill->OnCardDisplay(target); }));
}

// All cell checks come before the object is made, so a refused placement leaves no object behind.
// The other CreateCardAtGrid overloads and the ready row overload for a finished card end here.
CardDriver* CardFactory::CreateCardAtGrid(std::shared_ptr<Card> data, int row, int col, bool isEnemy,
                                          PlacementType placementType) {
  if (!data) return nullptr;
  ICardBoard* board = LiveBoard();
  if (!board) {
    engine::Log::Error("gridmanager null");
    return nullptr;
  }
  CardGrid* grid = board->GetGrid(row, col);
  if (!grid) {
    engine::Log::Error("row:" + std::to_string(row) + "col:" + std::to_string(col) + " grid is not exists");
    return nullptr;
  }
  // An occupied cell is an ordinary outcome, logged as information and not as an error.
  if (board->GetCardDriver(*grid)) {
    engine::Log::Info("card occupied");
    return nullptr;
  }
  // Overwrites the side stored in the caller's record. It happens only after the cell was
  // accepted, so a card refused by those checks keeps its old side.
  data->cardData->IsEnemy = isEnemy;
  CardDriver* driver = CreateCardDriver(data);
  if (!driver) return nullptr;
  // The card goes onto the board before its display routines start, so OnCardDisplay runs for a
  // card that has already been placed.
  board->SetCard(*grid, driver, true, true, placementType);
  StartDisplayRoutines(*driver);
  return driver;
}

CardDriver* CardFactory::CreateCardAtGrid(const CardConfig& data, int row, int col, bool isEnemy,
                                          PlacementType placementType) {
  // The card is made before the cell is checked; if the cell is refused, the unused card is simply
  // released.
  return CreateCardAtGrid(CreateCard(data, isEnemy), row, col, isEnemy, placementType);
}

CardDriver* CardFactory::CreateCardAtGrid(CardType cardType, int row, int col, bool isEnemy,
                                          PlacementType placementType) {
  // An unknown type gives a null card, which the called overload turns into a null result.
  return CreateCardAtGrid(CreateCard(cardType, isEnemy), row, col, isEnemy, placementType);
}

CardDriver* CardFactory::CreateCardAtReadyGrid(std::shared_ptr<Card> card, int col, bool isEnemy) {
  ICardBoard* board = LiveBoard();
  if (!board) {
    engine::Log::Error("????GridManager??");
    return nullptr;
  }
  // Rows count from 0, so a board of length 5 has its entry row at 4. The remaining cell checks
  // are left to CreateCardAtGrid.
  return CreateCardAtGrid(std::move(card), board->Length() - 1, col, isEnemy, PlacementType::Normal);
}

// Checks the cell itself before making anything, so no record or card is built for a missing or
// occupied cell.
CardDriver* CardFactory::CreateCardAtReadyGrid(CardType cardType, int col, bool isEnemy) {
  ICardBoard* board = LiveBoard();
  if (!board) {
    engine::Log::Error("????GridManager??");
    return nullptr;
  }
  const int row = board->Length() - 1;
  CardGrid* grid = board->GetGrid(row, col);
  if (!grid) {
    engine::Log::Error("grid" + std::to_string(row) + ":" + std::to_string(col) + " not exists");
    return nullptr;
  }
  if (board->GetCardDriver(*grid)) {
    engine::Log::Info("????????");
    return nullptr;
  }
  CardDriver* driver = CreateCardDriver(CreateCard(cardType, isEnemy));
  if (!driver) return nullptr;
  board->SetCard(*grid, driver, true, true, PlacementType::Normal);
  return driver;
}

// Refuses without a log line when there is no board, no cell or no room. No side is passed in, so
// the copy has whatever side its cloned record holds.
CardDriver* CardFactory::CopyCardAtGrid(const Card& sourceCard, CardGrid* targetGrid) {
  ICardBoard* board = LiveBoard();
  if (!board || !targetGrid || board->GetCardDriver(*targetGrid)) return nullptr;
  CardDriver* driver = CopyCardDriver(sourceCard);
  if (!driver) return nullptr;
  board->SetCard(*targetGrid, driver, true, true, PlacementType::Normal);
  StartDisplayRoutines(*driver);
  return driver;
}

// The card templates load again on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder, [] {
  // After this, world cards cannot be made until LoadResources has run again, while the canvas
  // template can still come back on demand.
  CardFactory::cardPrefab = nullptr;
  CardFactory::UIcardPrefab = nullptr;
});

}  // namespace Game::Cards
