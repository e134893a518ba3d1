// The first boss: a moving target the player can read one turn ahead. It always
// shows the neighbouring cell it will move to (an outline and a line from its
// own cell), and goes there at the end of each of its turns and whenever a
// normal or skill hit hurts it, swapping places with any card standing there.
// Every turn it summons a wave through its own wave generator, every third turn
// it gains Power, and while it stands on the board the screen turns white-only
// and the interface grey, as far as the player's setting allows; a change of
// that setting applies at once to the boss on the board.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "battle/grid/GridManager.h"
#include "cards/CardSkillBase.h"
#include "cards/CardType.h"
#include "engine/Object.h"
#include "framework/UserSetting.h"

class Indicator;

namespace Game::Scene::Battle {
class AutoBattleConfigGenerator;
class CardGrid;
}  // namespace Game::Scene::Battle

namespace Game::Cards::Skill {

class GridIndicator;

class CS_Boss1 : public CardSkillBase {
 public:
  using CardGrid = Game::Scene::Battle::CardGrid;
  using GridDir = Game::Scene::Battle::GridManager::GridDir;

  static constexpr const char* PreviewGridDescription =
      "受伤后<action>转移</action>到此格（若已有单位则<action>交换</action>位置）。";
  static constexpr std::array<GridDir, 4> MoveDirections{GridDir::up, GridDir::down, GridDir::left, GridDir::right};
  static inline const std::vector<CardType> BossSummonPool{
      CardType::NormalZombie,   CardType::Zombie_Conehead, CardType::Zombie_Buckethead, CardType::Zombie_PoleVaulting,
      CardType::WeedkillerZombie, CardType::VagrantZombie, CardType::Zombie_Crazy,      CardType::ClownZombie};
  static constexpr int PowerGainLayers = 5;
  static constexpr const char* PowerGainText = "力量+5";

  // From the boss's appearance until it leaves its driver; the settings re-apply
  // the screen effect from it.
  static inline bool bossScreenEffectRequested = false;

  CS_Boss1();
  ~CS_Boss1() override;

  int AttackMultiplierCounter = 0;
  bool hasPlannedDirection = false;
  bool isResolvingHurtMove = false;
  GridDir plannedDirection = GridDir::up;
  engine::Ref<CardGrid> previewGrid;
  engine::Ref<GridIndicator> previewDashedObject;
  std::unique_ptr<Indicator> previewMoveIndicator;
  std::unique_ptr<Game::Scene::Battle::AutoBattleConfigGenerator> summonGenerator;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  engine::Routine OnCardDisplay(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;
  engine::Routine OnAfterHurt(std::shared_ptr<AttackData> data, CardDriver* driver) override;

  engine::Routine ExecutePlannedMove(CardDriver* driver);
  void PlanAndShowNextMove(CardDriver* driver);
  bool TryPickRandomDirection(CardGrid* currentGrid, GridDir& dir, CardGrid*& targetGrid) const;
  // Rows 0, 1 and 4 are never entered: the boss keeps off the player's two rows and the entry row.
  static bool IsValidMoveTarget(const CardGrid* grid);
  void ShowPreview(CardDriver* driver, CardGrid* targetGrid);
  void ClearPreview();

  void SummonByAutoGenerator();
  void EnsureSummonGenerator();

  // The grey overlay of the interface (IScreenGreyOverlay), skipped without one.
  static void SetUiGrayOverlay(bool enabled);
  static void RefreshBossScreenEffect();

 private:
  void OnBossScreenEffectApplied(Quillmoor::UserSetting::BossScreenEffectApplied*) { RefreshBossScreenEffect(); }
  void ListenToSetting(bool listen);
  bool listeningToSetting_ = false;
};

}  // namespace Game::Cards::Skill
