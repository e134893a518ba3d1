/*
 * Queues a whole action phase up front: on entry it collects drivers from the grid, wraps each
 * one's skills in a routine and appends these, between the start and end events, to a sequence
 * that runs later. Because of that gap, later steps check again that the cards, the camera and
 * this state still exist. The first command takes an input handle and the last one gives it back.
 * The battle time scale is set on entry and reset on exit or disable.
 */
#include "battle/states/StateBattle.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "battle/AttackRangeRender.h"
#include "battle/BattleUImanager.h"
#include "battle/HandManager.h"
#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "battle/states/StateDefault.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/SkillExecuteContext.h"
#include "cards/state/GameBattleState.h"
#include "cards/state/GameGloabalState.h"
#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/Time.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/fsm/MonoFSM.h"
#include "framework/input/MyInput.h"

namespace Game::Scene::Battle {

using Game::Cards::CardDriver;

namespace {

constexpr float kWaitForEnd = std::numeric_limits<float>::max();

enum class Side { Any, Friend, Enemy };

bool IsEnemy(CardDriver* driver) {
  Game::Cards::Card* card = driver->GetCard();
  // A driver without a card or card data counts as friendly here; without a card, its turn later
  // ends at once.
  return card && card->cardData && card->cardData->IsEnemy;
}

// Columns ascending; rows ascending or descending within a column.
std::vector<CardDriver*> Gather(Side side, bool rowsDescending, const std::string& skillClass = "") {
  std::vector<CardDriver*> found;
  GridManager* grid = GridManager::Instance();
  if (!grid) return found;
  const int width = grid->Width();
  const int length = grid->Length();
  for (int col = 0; col < width; ++col)
    for (int i = 0; i < length; ++i) {
      // With length 5, descending visits rows 4 to 0 and ascending 0 to 4. Friends are gathered
      // descending and enemies ascending, so on both sides the card nearest the opposing end comes
      // first in its column.
      const int row = rowsDescending ? length - 1 - i : i;
      CardGrid* cell = grid->GetGrid(row, col);
      CardDriver* driver = cell ? cell->GetCardDriver() : nullptr;
      if (!driver) continue;
      if (side == Side::Friend && IsEnemy(driver)) continue;
      if (side == Side::Enemy && !IsEnemy(driver)) continue;
      if (!skillClass.empty()) {
        Game::Cards::Card* card = driver->GetCard();
        if (!card || !card->SkillManager() || !card->SkillManager()->IsContainsSkillClass(skillClass)) continue;
      }
      // Dead drivers are kept in; ExecuteOneCardSkill checks for that when their turn comes.
      found.push_back(driver);
    }
  return found;
}

bool Contains(const std::vector<CardDriver*>& list, CardDriver* driver) {
  return std::find(list.begin(), list.end(), driver) != list.end();
}

bool IsGoneOrDead(const engine::Ref<CardDriver>& card) { return !card || card->IsDead(); }

}  // namespace

// Zero and negative values become 0.01, so the scale never stops time. A running phase keeps its
// scale; the new one applies from the next OnEnter.
void StateBattle::SetBattleTimeScale(float value) { BattleTimeScale = std::max(0.01f, value); }

void StateBattle::OnEnter() {
  // A range left showing from the player's turn would stand through the whole phase.
  if (AttackRangeRender* range = rangeRender.Get()) range->Clear();
  engine::Time::timeScale = BattleTimeScale;
  Execute();
}

void StateBattle::OnExit(Quillmoor::FSM::MonoBaseState*) {
  SetCameraPriority(virtualCamera, 0);
  engine::Time::timeScale = 1.0f;
}

// Covers this component being switched off mid-phase without OnExit, which would otherwise leave
// the battle speed in force.
void StateBattle::OnDisable() { engine::Time::timeScale = 1.0f; }

void StateBattle::Execute() {
  if (battleUImgr) battleUImgr->SetEndTurnButton(false);
  auto sequence = Quillmoor::Cmd::CmdSequenceManager::GetSequence();
  if (!sequence) return;

  // The lists are taken now, before any command has run: whatever enters the
  // board during the phase acts only in the next one.
  const auto quick = FindAllCardsWithSkill(QuickAttackTagClass);
  const auto slow = FindAllCardsWithSkill(SlowAttackTagClass);
  const auto enemies = FindAllZombieCard();
  const auto friends = FindAllPlantCard();

  // Paired with ReturnHandle in the last command; a step added to the phase belongs between the
  // two.
  sequence->AppendCmd([] { MyInput::Handle(ExecuteBattleHandle); }, kWaitForEnd, true);
  sequence->AppendCmd(Quillmoor::Event::EventMgrCoroutine::Trigger<EventDefine_Game::OnBattleStartCoroutine>(),
                      kWaitForEnd, true);
  engine::Ref<engine::VirtualCamera> camera = virtualCamera;
  sequence->AppendCmd([camera] { SetCameraPriority(camera, 100); }, kWaitForEnd, true);
  sequence->AppendCmd(
      [] {
        if (HandManager* hand = HandManager::Instance()) hand->UpdateLayout(true);
      },
      kWaitForEnd, true);
  sequence->AppendInterval(PauseBeforeCards);

  AddCardCmd(quick, sequence);
  AddCardCmd(enemies, sequence);
  // Quick and slow cards are also in friends, so they are taken out here: friends A, B, C with A
  // quick and C slow leave B.
  std::vector<CardDriver*> ordinary;
  for (CardDriver* driver : friends)
    if (!Contains(quick, driver) && !Contains(slow, driver)) ordinary.push_back(driver);
  AddCardCmd(ordinary, sequence);
  AddCardCmd(slow, sequence);
  const bool extraAction = Game::ITEM::GameGloabalState::FriendlyCardFirstTurnExtraActionEnabled;
  // On turn count 0 with the setting on, the full friend list acts again after the slow cards,
  // quick and slow ones included, with new contexts.
  if (extraAction && GameBattleState::CurrentBattleTurnCount == 0) AddCardCmd(friends, sequence);

  sequence->AppendCmd(Quillmoor::Event::EventMgrCoroutine::Trigger<EventDefine_Game::OnBattleEndCoroutine>(),
                      kWaitForEnd, true);
  engine::Ref<StateBattle> self(this);
  BattleUImanager* ui = battleUImgr;
  Quillmoor::FSM::MonoFSM* machine = fsm;
  sequence->AppendCmd(
      [self, camera, ui, machine] {
        SetCameraPriority(camera, 0);
        if (self && ui) ui->SetEndTurnButton(true);
        // Outside the check on self, so the handle is given back even when this state is gone.
        MyInput::ReturnHandle(ExecuteBattleHandle);
        // The machine belongs to the battle manager; without this state it is gone too.
        if (self && machine) machine->SwitchState<StateDefault>(true);
      },
      kWaitForEnd, true);
  Quillmoor::Cmd::CmdSequenceManager::GlobalSequence()->AppendSequence(sequence);
  Quillmoor::Cmd::CmdSequenceManager::ReleaseSequence(sequence);
}

void StateBattle::AddCardCmd(const std::vector<CardDriver*>& cards, const Quillmoor::Cmd::CmdSequencePtr& sequence) {
  for (CardDriver* driver : cards) {
    if (!driver) continue;
    // Each card gets its own context, so a ShouldBreak raised for one card cannot cut short
    // another's skills.
    auto context = std::make_shared<SkillExecuteContext>();
    sequence->AppendCmd(driver, ExecuteOneCardSkill(engine::Ref<CardDriver>(driver), context), kWaitForEnd, true);
  }
}

// Both arguments are taken by value because a coroutine keeps its own copies; references could
// dangle once AddCardCmd has returned.
engine::Routine StateBattle::ExecuteOneCardSkill(engine::Ref<CardDriver> card,
                                                 std::shared_ptr<SkillExecuteContext> context) {
  if (IsGoneOrDead(card)) co_return;
  Game::Cards::Card* owner = card->GetCard();
  if (!owner || !owner->SkillManager()) co_return;
  auto skills = owner->SkillManager()->GetSkillList();
  // The stable sort keeps equal priorities in list order: 1, 5, 5 runs as 5, 5, 1.
  std::stable_sort(skills.begin(), skills.end(),
                   [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
  for (const auto& skill : skills) {
    // Asked again before each skill, since the one before may have killed or removed this card.
    if (IsGoneOrDead(card)) co_return;
    // A faulty skill ends its own step, never the card's turn or the phase.
    try {
      engine::Routine routine = skill->Execute(context, card.Get());
      if (!routine.IsEmpty()) co_await routine;
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("[StateBattle] skill failed: ") + error.what());
    } catch (...) {
      engine::Log::Error("[StateBattle] skill failed");
    }
    // Reached after a caught exception as well, so a skill that asked for a break and then failed
    // still ends the card's turn.
    if (context->ShouldBreak) {
      context->IsExecuteOver = true;
      co_return;
    }
  }
  context->IsExecuteOver = true;
}

std::vector<CardDriver*> StateBattle::FindAllCardsWithSkill(const std::string& skillClass) {
  // Friends only: an enemy with the tag stays in the enemy list and does not act twice.
  return Gather(Side::Friend, true, skillClass);
}
std::vector<CardDriver*> StateBattle::FindAllZombieCard() { return Gather(Side::Enemy, false); }
std::vector<CardDriver*> StateBattle::FindAllPlantCard() { return Gather(Side::Friend, true); }
std::vector<CardDriver*> StateBattle::FindAllCard() { return Gather(Side::Any, false); }

// The battle speed setting, back to normal on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { StateBattle::BattleTimeScale = 1.0f; });

}  // namespace Game::Scene::Battle
