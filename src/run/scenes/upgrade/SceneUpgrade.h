// The campfire (scene type Fire): one of three services, each ending the visit.
// Upgrade one creature card with the upgrade rolled on arrival (its tip shown
// from the start), sleep to get back half of the maximum health, or remove one
// card for free. The player may also leave with nothing. The campfire writes no
// save; its changes reach the save at the run's next checkpoint.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/Multicast.h"
#include "framework/scene/SceneBase.h"

class Button3D;

namespace engine {
class TextRenderer;
class VirtualCamera;
namespace ui {
class Button;
class CanvasGroup;
}  // namespace ui
}  // namespace engine

namespace Game::Cards {
class Card;
}
namespace Game::UI {
class CardForDisplay;
}

namespace Game::Scene {
class CardDisplayer;
class CardSlot;
}  // namespace Game::Scene

namespace Game::Scene::Upgrade {

class SleepPanel;

struct UpgradeContent {
  std::function<void(Game::Cards::Card&)> OnUpgrade;
  std::string UpgradeTip;
  int AppearWeight = 0;
};

class SceneUpgrade : public SceneBase {
 public:
  static constexpr float ReturnTweenDuration = 0.3f;
  static constexpr float PanelFadeSeconds = 0.5f;
  static constexpr int LiveCameraPriority = 100;
  static constexpr const char* PickTip = "选择一张卡牌进行升级";
  static constexpr const char* DeleteHint = "请选择一张要删除的卡牌";

  engine::Ref<engine::VirtualCamera> VCamera, UpgradeCamera, UpgradeFocusCamera;
  engine::Ref<CardDisplayer> displayer;
  engine::Ref<CardSlot> slot;
  engine::Ref<Button3D> confirmButton;
  engine::Ref<engine::GameObject> upgradeSystem;
  engine::Ref<engine::TextRenderer> tipText;
  engine::Ref<engine::ui::Button> UpgradeButton, DeleteButton;
  bool IsConfirmed = false;
  bool isDeleting = false;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<SleepPanel> sleepPanel;
  std::vector<UpgradeContent> UpgradeContents = Table();
  UpgradeContent selectedUpgradeContent;

  // The upgrades in table order with their weights (40, 30, 10, 20).
  static std::vector<UpgradeContent> Table();
  // The entry a draw r in [0, sum of weights) selects.
  static size_t Pick(const std::vector<UpgradeContent>& table, int r);
  // A card's sun cost after the cost upgrade: one less, never below 0.
  static int LoweredSunCost(int sunCost) { return sunCost > 0 ? sunCost - 1 : 0; }

  void Awake() override;
  engine::Routine OnBeginEnter() override { co_return; }
  void OnEnter() override;
  engine::Routine OnBeginExit() override;
  void OnExit() override {}

  void StartUpgrade();
  void CancleUpgrade();
  void StartSleep();
  void StartDelete();
  void Exit();
  void ShowUI();
  void HideUI();
  void EnsureButton();
  void CheckUpgradeCondition();
  void OnCardClick(Game::UI::CardForDisplay* card);
  void OnConfirm(Game::UI::CardForDisplay* card);
  void RandomUpgrade(Game::UI::CardForDisplay& card);
  bool IsUpgradePanelShown() const;

 private:
  engine::Routine UpgradeRoutine(engine::Ref<Game::UI::CardForDisplay> card);
  engine::Routine SleepRoutine();
  engine::Routine DeleteCoroutine();
  engine::Routine FadePanel(float alpha, bool deactivateAtEnd);
  std::optional<Quillmoor::Multicast::Id> confirmHook_;
  bool exited_ = false;
  int fadeGeneration_ = 0;
};

}  // namespace Game::Scene::Upgrade
