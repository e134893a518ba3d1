/*
 * Waves move through per-column queues: EnqueueData adds one slot to each column, GetNextList
 * takes one from the front of each, and the result sits in nextList as the preview until the phase
 * ends. DisplayNext then plays that wave onto the grid and draws the following one. A card whose
 * entry fails goes back to the front of its column, so it is in the very next wave.
 * RefreshNextList has to run once after queueing, or the first phase end has no wave to bring in.
 */
#include "battle/EnemyGenerator.h"

#include <algorithm>
#include <string>

#include "battle/IBattleUIServices.h"
#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/Service.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/config/EnumNames.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/input/MyInput.h"

namespace Game::Scene::Battle {

using Quillmoor::Bind;
using Quillmoor::Event::EventMgrCoroutine;
using Game::Cards::CardFactory;
using Placement = Game::Events::GameEvent::OnCardDisplayPlacementType;

namespace {

// Gives the input handle back however the entry ends, also when the routine is cut short.
struct InputHandleGuard {
  explicit InputHandleGuard(const char* name) : name(name) { MyInput::Handle(name); }
  ~InputHandleGuard() { MyInput::ReturnHandle(name); }
  const char* name;
};

// Raises the camera for the length of a scope and leaves its priority at 0 afterwards. The Ref is
// asked again in the destructor because the camera can be destroyed while the routine waits.
struct CameraPriorityGuard {
  CameraPriorityGuard(engine::VirtualCamera* target, int raised) : camera(target) {
    if (auto* live = camera.Get()) live->priority = raised;
  }
  ~CameraPriorityGuard() {
    if (auto* live = camera.Get()) live->priority = 0;
  }
  engine::Ref<engine::VirtualCamera> camera;
};

}  // namespace

void EnemyGenerator::OnEnable() {
  // A repeated enable must not register a second listener, which would play two waves in one
  // phase.
  if (listening_) return;
  listening_ = true;
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>(Bind<&EnemyGenerator::OnBattleEnd>(this), 0);
}

void EnemyGenerator::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleEndCoroutine>(Bind<&EnemyGenerator::OnBattleEnd>(this));
}

void EnemyGenerator::GenerateEnemyByAccurateCardSet(const std::vector<BattleConfig::AcurateCardSet>& list) {
  for (const auto& entry : list) {
    if (CardFactory::CreateCardAtGrid(entry.cardType, entry.row, entry.col, true, Placement::Normal)) continue;
    engine::Log::Warning("生成初始敌人时，相同地块出现连续敌人 cardType" + Quillmoor::EnumToString(entry.cardType) +
                         ",cardRow:" + std::to_string(entry.row) + " cardCol:" + std::to_string(entry.col));
  }
}

void EnemyGenerator::EnqueueData(const std::vector<BattleConfig::CardSet>* list) {
  GridManager* grid = GridManager::Instance();
  const int width = grid ? grid->Width() : DefaultWidth;
  std::map<int, Game::Cards::CardType> kept;
  if (list)
    for (const auto& entry : *list)
      if (entry.col >= 0 && entry.col < width) kept.emplace(entry.col, entry.type);  // first entry of a column wins
  // Every column gets a slot, null for a gap, so that the columns stay in step. With width 3 and
  // entries for columns 0 and 2, column 1 gets a null; without it, that column's next enemy would
  // come a wave early.
  for (int col = 0; col < width; ++col) {
    auto& queue = cardBuffer[col];
    auto it = kept.find(col);
    queue.push_back(it == kept.end() ? nullptr : CardFactory::CreateCard(it->second, true));
  }
}

EnemyGenerator::Wave EnemyGenerator::GetNextList() {
  Wave wave;
  for (auto& [col, queue] : cardBuffer) {
    if (queue.empty()) continue;
    wave.emplace_back(col, queue.front());
    queue.pop_front();
  }
  return wave;
}

INextTurnEnemyIndicator* EnemyGenerator::Indicator() const {
  return indicatorUI ? indicatorUI : Quillmoor::Service<INextTurnEnemyIndicator>::Get();
}

void EnemyGenerator::ShowNextIndicator(const Wave& datas) {
  INextTurnEnemyIndicator* indicator = Indicator();
  if (!indicator) {
    engine::Log::Warning("NextTurnEnemyIndicatorUI not found");
    return;
  }
  // A wave made only of gaps is still a non-empty list, so its entries are checked to decide
  // between showing and clearing.
  const bool anyCard = std::any_of(datas.begin(), datas.end(), [](const auto& entry) { return entry.second != nullptr; });
  if (anyCard) indicator->SetNextTurnEnemyCards(datas);
  else indicator->Clear();
}

void EnemyGenerator::RefreshNextList() {
  nextList = GetNextList();
  ShowNextIndicator(nextList);
}

bool EnemyGenerator::HasBufferCard() const {
  for (const auto& [col, queue] : cardBuffer)
    if (std::any_of(queue.begin(), queue.end(), [](const CardPtr& card) { return card != nullptr; })) return true;
  return std::any_of(nextList.begin(), nextList.end(), [](const auto& entry) { return entry.second != nullptr; });
}

engine::Routine EnemyGenerator::OnBattleEnd(EventDefine_Game::OnBattleEndCoroutine*) { co_await DisplayNext(); }

engine::Routine EnemyGenerator::DisplayNext() {
  // Both guards live in the routine's frame, so they also undo themselves on the early return: the
  // input handle first, then the camera.
  CameraPriorityGuard camera(cardDisplayCamera, 200);
  InputHandleGuard handle(DisplayEnemyHandle);
  engine::Ref<EnemyGenerator> self(this);
  // The routine works on its own copy. nextList keeps the wave until the entry is over, so
  // HasBufferCard still counts these cards meanwhile.
  co_await GenerateEnemyCoroutine(nextList);
  if (!self.Get()) co_return;
  nextList = GetNextList();
  ShowNextIndicator(nextList);
}

// Two cards that enter take about 0.2 + 2 * 0.3 + 0.6 = 1.4 seconds plus a frame each; gaps and
// blocked cards add no wait.
engine::Routine EnemyGenerator::GenerateEnemyCoroutine(Wave datas) {
  if (datas.empty()) co_return;
  engine::Ref<EnemyGenerator> self(this);
  co_await engine::WaitSeconds{0.2f};
  for (auto& [col, card] : datas) {
    // The generator can go during a wait, and cardBuffer with it, so this is tested before each
    // card.
    if (!self.Get()) co_return;
    if (!card) continue;
    Game::Cards::CardDriver* driver = CardFactory::CreateCardAtReadyGrid(card, col, true);
    // The column's later entries all slip by one wave: when A is blocked, a queue of B, C becomes
    // A, B, C.
    if (!driver) {
      // The entry cell is taken: the card waits first in its column.
      cardBuffer[col].push_front(card);
      continue;
    }
    engine::Ref<Game::Cards::CardDriver> placed(driver);
    co_await engine::NextFrame{};
    if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance()) {
      if (auto* live = placed.Get()) {
        CardGrid* cell = live->TargetGrid();
        const bool water = cell && cell->IsWaterEffectEnabled;
        audio->PlayRandomAtPosition(water ? "splash" : "tap", live->transform().position());
      }
    }
    co_await engine::WaitSeconds{0.3f};
  }
  co_await engine::WaitSeconds{0.6f};
}

}  // namespace Game::Scene::Battle
