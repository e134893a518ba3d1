/*
 * Drives a boss card through a loop of planning, showing and carrying out one-cell moves, and
 * queues a wave on each action. PlanAndShowNextMove picks a direction and draws it,
 * ExecutePlannedMove follows it, and both Execute and OnAfterHurt run the move first and the new
 * plan second. Only the direction is stored; the target cell is looked up again from the boss's
 * current cell when it moves. OnCardDisplay starts the preview, the screen effect and the setting
 * listener, and OnDriverDisBind takes them down.
 */
#include "skills/CS_Boss1.h"

#include "battle/AutoBattleConfigGenerator.h"
#include "battle/EnemyGenerator.h"
#include "battle/grid/CardGrid.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/Buff_Freeze.h"
#include "cards/view/CardViewUtils.h"
#include "cards/view/Indicator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ResetList.h"
#include "framework/Service.h"
#include "framework/UserSetting.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/camera/MainCameraMgr.h"
#include "framework/event/EventMgr.h"
#include "skills/BOSSUTILS.h"
#include "skills/GridIndicator.h"
#include "skills/IOpponentLines.h"
#include "skills/IScreenGreyOverlay.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {
namespace {

using Game::Scene::Battle::AutoBattleConfigGenerator;
using Game::Scene::Battle::EnemyGenerator;
using Game::Scene::Battle::GridManager;
using Placement = Events::GameEvent::OnCardDisplayPlacementType;

const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
constexpr float kPreviewLineWidth = GridIndicator::Width;

// Clears the hurt-move flag however the move ends, also when its routine is dropped half-way.
class HurtMoveGuard {
 public:
  explicit HurtMoveGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~HurtMoveGuard() { flag_ = false; }
  // Copying is barred because the destructor of a second guard would clear the flag while the
  // first move is still running.
  HurtMoveGuard(const HurtMoveGuard&) = delete;
  HurtMoveGuard& operator=(const HurtMoveGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

CS_Boss1::CS_Boss1() = default;
// The listener is bound to this object and the preview outlives no boss, so both are released here
// even if OnDriverDisBind never ran.
CS_Boss1::~CS_Boss1() {
  ListenToSetting(false);
  ClearPreview();
}

void CS_Boss1::ListenToSetting(bool listen) {
  // A call that asks for the present state does nothing, so a second display or a destructor after
  // an unbind neither adds nor removes the listener twice.
  if (listen == listeningToSetting_) return;
  listeningToSetting_ = listen;
  using Applied = Quillmoor::UserSetting::BossScreenEffectApplied;
  if (listen) Quillmoor::Event::EventMgr::AddListener<Applied>(Quillmoor::Bind<&CS_Boss1::OnBossScreenEffectApplied>(this));
  else Quillmoor::Event::EventMgr::RemoveListener<Applied>(Quillmoor::Bind<&CS_Boss1::OnBossScreenEffectApplied>(this));
}

engine::Routine CS_Boss1::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  // A weak handle, so a boss destroyed during the awaited move reads as null afterwards instead of
  // as a stale pointer.
  engine::Ref<CardDriver> self(driver);
  AttackMultiplierCounter += 1;
  // The counter runs 1, 2, 3; at 3 it passes the test and returns to 0, so Power comes on actions
  // 3, 6, 9 and so on.
  if (AttackMultiplierCounter > 2) {
    AttackMultiplierCounter = 0;
    if (card && card->SkillManager()) card->SkillManager()->AddCardBuff("Power", PowerGainLayers);
    if (self) Effects::ShowText(self.Get(), PowerGainText, "#ffffff");
  }
  // The wave is queued before the move, so a move that ends early does not cost the boss its
  // summon.
  SummonByAutoGenerator();
  co_await ExecutePlannedMove(self.Get());
  PlanAndShowNextMove(self.Get());
}

engine::Routine CS_Boss1::OnCardDisplay(CardDriver* driver) {
  // What the boss summons later is decoded now, not in the frame it arrives.
  CardViewUtils::PreloadPictures(BossSummonPool);
  // The request is recorded before listening starts, so a setting applied later finds it in
  // RefreshBossScreenEffect.
  bossScreenEffectRequested = true;
  if (auto* camera = Game::MainCameraMgr::Instance()) camera->PostProcess(PostProcessType::WhiteOnly, 0.0f, 0.5f);
  SetUiGrayOverlay(true);
  ListenToSetting(true);
  if (IOpponentLines* opponent = Quillmoor::Service<IOpponentLines>::Get()) opponent->ClearTurnCountMap();
  PlanAndShowNextMove(driver);
  co_return;
}

void CS_Boss1::OnDriverDisBind(CardDriver*) {
  bossScreenEffectRequested = false;
  if (auto* camera = Game::MainCameraMgr::Instance()) camera->PostProcess(PostProcessType::WhiteOnly, 1.0f, 0.5f);
  SetUiGrayOverlay(false);
  ListenToSetting(false);
  ClearPreview();
  hasPlannedDirection = false;
  isResolvingHurtMove = false;
}

engine::Routine CS_Boss1::OnAfterHurt(std::shared_ptr<AttackData> data, CardDriver* driver) {
  if (!data || data->FinalDamage < 1) co_return;
  if (card && card->SkillManager() && card->SkillManager()->IsContainsSkill(typeid(Buff::Buff_Freeze))) co_return;
  // Electric, poison, nail and buff damage never move the boss.
  if (data->attackType != AttackType::Normal && data->attackType != AttackType::Skill) co_return;
  // A hit that arrives while the flag is set is ignored; otherwise hurt moves could nest and one
  // plan could be carried out twice.
  if (isResolvingHurtMove) co_return;
  engine::Ref<CardDriver> self(driver);
  HurtMoveGuard guard(isResolvingHurtMove);
  co_await ExecutePlannedMove(self.Get());
  PlanAndShowNextMove(self.Get());
}

engine::Routine CS_Boss1::ExecutePlannedMove(CardDriver* driver) {
  engine::Ref<CardDriver> self(driver);
  GridManager* manager = GridManager::Instance();
  if (!self || self->IsDead() || !self->TargetGrid() || !manager) co_return;
  engine::Ref<CardGrid> from(self->TargetGrid());
  // There may be no plan if the last pick found no permitted cell, so one more try is made before
  // giving up.
  if (!hasPlannedDirection) {
    PlanAndShowNextMove(self.Get());
    if (!hasPlannedDirection) co_return;
  }
  CardGrid* target = manager->GetNearGrid(from.Get(), plannedDirection);
  // When the plan leads to no permitted cell the boss stays put; both callers plan afresh right
  // after.
  if (!IsValidMoveTarget(target)) co_return;
  engine::Ref<CardGrid> to(target);
  ClearPreview();
  // Noted before the boss is placed, since the boss takes over this cell during the await below.
  engine::Ref<CardDriver> occupant(target->GetCardDriver());
  // The board can change during this await, so boss, occupant and former cell are held as weak
  // handles and tested again before use.
  co_await to->SetCardCouroutine(self.Get(), false, false, Placement::Normal);
  // The two cards swap: the one that stood there takes the boss's former cell.
  if (occupant && from && occupant != self.Get()) from->SetCard(occupant.Get(), false, false, Placement::Normal);
  if (!self) co_return;
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
    audio->PlayAtPosition("move", self->Position(), 0.5f, 1.0f);
}

void CS_Boss1::PlanAndShowNextMove(CardDriver* driver) {
  GridDir dir = GridDir::up;
  CardGrid* targetGrid = nullptr;
  // The pick comes last in the chain because it needs a live driver that stands on a cell. If any
  // test fails the old plan is dropped along with its preview, so the player is not shown a move
  // that will not come.
  if (!driver || driver->IsDead() || !driver->TargetGrid() || !GridManager::Instance() ||
      !TryPickRandomDirection(driver->TargetGrid(), dir, targetGrid)) {
    ClearPreview();
    hasPlannedDirection = false;
    isResolvingHurtMove = false;
    return;
  }
  plannedDirection = dir;
  hasPlannedDirection = true;
  ShowPreview(driver, targetGrid);
}

bool CS_Boss1::TryPickRandomDirection(CardGrid* currentGrid, GridDir& dir, CardGrid*& targetGrid) const {
  dir = GridDir::up;
  targetGrid = nullptr;
  GridManager* manager = GridManager::Instance();
  if (!manager) return false;
  std::vector<std::pair<GridDir, CardGrid*>> candidates;
  for (GridDir direction : MoveDirections) {
    CardGrid* near = manager->GetNearGrid(currentGrid, direction);
    // Occupied cells remain candidates, as the move swaps places with whoever stands there.
    if (IsValidMoveTarget(near)) candidates.emplace_back(direction, near);
  }
  if (candidates.empty()) return false;
  // The index relies on Range leaving out its upper bound: with three candidates, Range(0, 3) must
  // give 0, 1 or 2. The list is known not to be empty here.
  const auto& picked = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  dir = picked.first;
  targetGrid = picked.second;
  return true;
}

bool CS_Boss1::IsValidMoveTarget(const CardGrid* grid) {
  if (!grid) return false;
  // From row 2, for example, a neighbour on row 3 passes and one on row 1 is refused.
  return grid->Row != 0 && grid->Row != 1 && grid->Row != 4;
}

void CS_Boss1::ShowPreview(CardDriver* driver, CardGrid* targetGrid) {
  // The earlier preview goes first, so a boss has at most one outline and one line at a time.
  ClearPreview();
  if (!driver || !targetGrid) return;
  previewGrid = targetGrid;
  previewDashedObject = BOSSUTILS::ShowGridDottedLine(targetGrid, PreviewGridDescription, kGrey);
  previewMoveIndicator = std::make_unique<Indicator>(kPreviewLineWidth, nullptr);
  previewMoveIndicator->SetColor(kGrey);
  if (CardGrid* from = driver->TargetGrid()) previewMoveIndicator->FixSourcePoint(&from->transform());
  previewMoveIndicator->FixTargetPoint(&targetGrid->transform());
  previewMoveIndicator->Update();
}

void CS_Boss1::ClearPreview() {
  previewGrid.Reset();
  // The weak handle gives null once the outline is gone, which makes repeated calls harmless.
  if (GridIndicator* outline = previewDashedObject.Get()) engine::Destroy(outline->gameObject());
  previewDashedObject.Reset();
  if (previewMoveIndicator) previewMoveIndicator->Release();
  previewMoveIndicator.reset();
}

void CS_Boss1::SummonByAutoGenerator() {
  EnemyGenerator* enemies = EnemyGenerator::Instance();
  GridManager* manager = GridManager::Instance();
  // Tested before the generator is touched, so a turn without a usable board does not use up a
  // wave.
  if (!enemies || !manager || manager->Width() <= 0) return;
  EnsureSummonGenerator();
  const auto wave = summonGenerator->GetNext();
  if (!wave.empty()) enemies->EnqueueData(wave);
}

void CS_Boss1::EnsureSummonGenerator() {
  // Built on first use and kept, so successive turns draw from one generator instead of starting a
  // new one each time.
  if (summonGenerator) return;
  engine::anim::Curve budget{{0.0f, 8.0f}, {3.0f, 14.0f}, {6.0f, 17.0f}, {10.0f, 30.0f}, {30.0f, 50.0f}};
  summonGenerator = std::make_unique<AutoBattleConfigGenerator>(BossSummonPool, budget, 2, 0.06f, 0.15f, 0.25f,
                                                                0.35f, false);
}

void CS_Boss1::SetUiGrayOverlay(bool enabled) {
  if (IScreenGreyOverlay* overlay = Quillmoor::Service<IScreenGreyOverlay>::Get()) overlay->SetEnabled(enabled);
}

void CS_Boss1::RefreshBossScreenEffect() {
  // The effect needs both a boss asking for it and the player's consent. WhiteOnly runs backwards:
  // 0 is the value set while the boss is displayed, 1 the one restored when it leaves.
  const bool on = bossScreenEffectRequested && Quillmoor::UserSetting::BossScreenEffectEnabled();
  if (auto* camera = Game::MainCameraMgr::Instance())
    camera->PostProcess(PostProcessType::WhiteOnly, on ? 0.0f : 1.0f, 0.2f);
  SetUiGrayOverlay(on);
}

// No boss asks for its screen effect on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { CS_Boss1::bossScreenEffectRequested = false; });

}  // namespace Game::Cards::Skill
