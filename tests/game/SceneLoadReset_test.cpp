// What a scene load clears, and in which order, with every subsystem linked: the
// time scale first, then the command sequences, the battle counters and input
// handles, the run-wide item flags, and at the end the grey screen overlay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/state/GameBattleState.h"
#include "cards/state/GameGloabalState.h"
#include "effects/UIRtGrayscaleOverlay.h"
#include "engine/ResetList.h"
#include "engine/Time.h"
#include "framework/GameSceneManager.h"
#include "framework/SceneResetOrder.h"
#include "framework/cmd/CmdSequence.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/input/MyInput.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "support/EngineFixture.h"

namespace {

namespace order = Quillmoor::SceneResetOrder;
using Quillmoor::Cmd::CmdSequenceManager;

class SceneLoadReset : public testsupport::EngineTest {};

// The steps already done, as letters: T time scale, C commands, B battle counters,
// I input handles, F item flags, G grey overlay.
std::string Done() {
  std::string done;
  if (engine::Time::timeScale == 1.0f) done += 'T';
  if (CmdSequenceManager::TrackedCount() == 0) done += 'C';
  if (Game::Scene::Battle::GameBattleState::ElectrostaticInductionCount == 0) done += 'B';
  if (MyInput::CurrentHandleName.empty()) done += 'I';
  if (Game::ITEM::GameGloabalState::FriendlyElectricitySpreadBonus == 0) done += 'F';
  if (!Game::UI::UIRtGrayscaleOverlay::IsEnabled()) done += 'G';
  return done;
}

TEST_F(SceneLoadReset, PrepareForSceneLoadClearsItsStepsInOrder) {
  game::GameBootstrap::RegisterAll();
  game::BattleSceneBuilder::SetBattleName("tutorial");
  ASSERT_TRUE(game::GameBootstrap::Start("Main"));
  StepSeconds(1.0f);

  engine::Time::timeScale = 2.0f;
  auto sequence = CmdSequenceManager::GetSequence();
  sequence->AppendCmd(engine::MakeRoutine([]() -> engine::Routine { co_await engine::WaitSeconds{100.0f}; }),
                      3.4028235e38f, false);
  sequence->StartExecute();
  Game::Scene::Battle::GameBattleState::ElectrostaticInductionCount = 2;
  MyInput::Handle("PAINT");
  Game::ITEM::GameGloabalState::FriendlyElectricitySpreadBonus = 1;
  Game::UI::UIRtGrayscaleOverlay::SetEnabled(true);
  ASSERT_EQ(Done(), "");

  // Listened between the groups the holders clear in.
  std::vector<std::string> seen;
  auto watch = [&](int at) {
    return engine::ResetList::Entry(engine::ResetList::Scope::Scene, at, [&seen] { seen.push_back(Done()); });
  };
  const engine::ResetList::Entry first = watch(order::CommandSequences - 1);
  const engine::ResetList::Entry afterCommands = watch(order::CommandSequences + 1);
  const engine::ResetList::Entry afterCounters = watch(order::BattleCountersAndInputHandles + 1);
  const engine::ResetList::Entry afterFlags = watch(order::ItemFlags + 1);
  const engine::ResetList::Entry last = watch(order::GreyOverlay + 1);
  Quillmoor::GameSceneManager::PrepareForSceneLoad();
  EXPECT_EQ(seen, (std::vector<std::string>{"T", "TC", "TCBI", "TCBIF", "TCBIFG"}));
}

}  // namespace
