// The card choice after a won battle (scene type CardOption): the reward groups
// one after another, one card taken from each into the deck, or a group passed
// by with Continue. Each visit may refresh twice, the first time for free and
// the second for 5 health; a group of Epic cards (a boss's) refreshes from the
// Epic cards of its pool. When the last group ends the scene leads on along the
// chain, else to the map, or, after a boss, on to the next map.
#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/render/Color.h"
#include "framework/Multicast.h"
#include "framework/scene/SceneBase.h"
#include "run/scenes/CardOptionRewards.h"

class Button3D;

namespace engine {
class AudioClip;
class TextRenderer;
class VirtualCamera;
}  // namespace engine

namespace Game::Cards {
enum class CardAccess : int;
}

namespace Game::Scene {

class CardOptionDisplayer;

class SceneCardOption : public SceneBase {
 public:
  static constexpr int RefreshCostHealth = 5;
  static constexpr int LiveCameraPriority = 100;
  static constexpr int DefaultGroupSize = 3;
  static constexpr double ContinueInterval = 0.5;
  static inline const engine::Color NormalTipColor{1.0f, 1.0f, 1.0f, 1.0f};
  static inline const engine::Color PaidTipColor{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr const char* FreeRefreshTip = "第一次免费";
  static constexpr const char* PaidRefreshTip = "扣除五点血量";

  engine::Ref<engine::VirtualCamera> vCamera;
  std::shared_ptr<engine::AudioClip> Music;
  engine::Ref<CardOptionDisplayer> displayer;
  engine::Ref<Button3D> RefreshButton;
  engine::Ref<engine::TextRenderer> RefreshTipText;
  std::shared_ptr<CardOptionRewards> rewards;
  std::deque<CardOptionRewards::iterator> rewardQueue;
  double ContinueCoolDown = -1.0e9;
  int refreshCount = 0;
  std::optional<CardOptionRewards::iterator> currentRewardNode;

  void Init(std::shared_ptr<CardOptionRewards> groups) { rewards = std::move(groups); }

  engine::Routine OnBeginEnter() override;
  void OnEnter() override;
  engine::Routine OnBeginExit() override;
  void OnExit() override;
  void Update() override;

  void Refresh();
  void Continue();
  bool CanRefreshCurrentOption() const;
  // The group shown; none between groups.
  const CardOptionGroup* CurrentReward() const { return currentRewardNode ? &**currentRewardNode : nullptr; }
  static Game::Cards::CardAccess GetCurrentRewardAccess(const CardOptionGroup& list);
  static CardOptionGroup GetRefreshedReward(Game::Cards::CardAccess access, int count, const CardOptionGroup& list);
  void DisplayNextReward();
  void HandleRewardCompleted();
  void UpdateRefreshUI();
  void UpdateRefreshTipText();
  // On along the chain, else to the map; after a boss, on to the next map. Acts once.
  void Exit();

 private:
  // The run as it stands between groups: the groups still to come with the
  // taken cards in the deck, so a resumed run neither repeats nor loses one.
  void SaveProgress();
  std::optional<Quillmoor::Multicast::Id> refreshHook_;
  // What the refresh controls show now, so a frame changes them only when it must.
  std::optional<bool> shownInteractable_;
  int shownTipState_ = -1;
  bool exited_ = false;
};

}  // namespace Game::Scene
