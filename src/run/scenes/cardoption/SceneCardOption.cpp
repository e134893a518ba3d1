/*
 * Leads the player through a queue of card groups and records the run between them. OnEnter fills
 * the queue and calls DisplayNextReward, which hands the front group to the displayer with a
 * callback to HandleRewardCompleted; that saves and shows the next group, until the empty queue
 * leads to Exit. Refresh swaps the cards of the shown group in place and shows it again. The queue
 * and currentRewardNode hold iterators into rewards, so that container must keep its elements in
 * place while they are in use.
 */
#include "run/scenes/cardoption/SceneCardOption.h"

#include <algorithm>

#include "cards/CardAccess.h"
#include "cards/CardConfig.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/CardPoolSO.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/TextRenderer.h"
#include "framework/audio/MusicManager.h"
#include "framework/dressing/Button3D.h"
#include "run/Player.h"
#include "run/RogueManager.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/cardoption/CardOptionDisplayer.h"

namespace Game::Scene {

using Game::Cards::CardAccess;
using Game::Rogue::RogueManager;

engine::Routine SceneCardOption::OnBeginEnter() {
  if (Music)
    if (auto* music = Quillmoor::Audio::MusicManager::Instance()) music->PlayMusic(Music, true);
  co_await engine::NextFrame{};
}

void SceneCardOption::OnEnter() {
  ChildObjectEnterAnimation();
  if (!rewards) rewards = std::make_shared<CardOptionRewards>();
  // Without groups from Init, up to two default ones are drawn, creatures before skills. A draw
  // that gives nothing adds no group; if both do, the queue stays empty and DisplayNextReward
  // leaves the scene at once.
  if (rewards->empty()) {
    if (auto* run = RogueManager::Instance()) {
      for (CardAccess access : {CardAccess::Creature, CardAccess::Skill})
        if (auto cards = run->GetRandomCardDatas(access, DefaultGroupSize))
          rewards->emplace_back(cards->begin(), cards->end());
    }
  }
  currentRewardNode.reset();
  refreshCount = 0;
  if (vCamera) vCamera->priority = LiveCameraPriority;
  rewardQueue.clear();
  for (auto node = rewards->begin(); node != rewards->end(); ++node) rewardQueue.push_back(node);
  if (RefreshButton) {
    // An earlier hook goes first, or one press would call Refresh twice.
    if (refreshHook_) RefreshButton->OnClick.Remove(*refreshHook_);
    engine::Ref<SceneCardOption> self(this);
    refreshHook_ = RefreshButton->OnClick.Add([self] {
      if (self) self->Refresh();
    });
  }
  DisplayNextReward();
}

engine::Routine SceneCardOption::OnBeginExit() {
  ChildObjectExitAnimation();
  if (vCamera) vCamera->priority = 0;
  if (displayer) displayer->Clear();
  UpdateRefreshUI();
  co_await engine::NextFrame{};
}

void SceneCardOption::OnExit() {
  if (RefreshButton && refreshHook_) RefreshButton->OnClick.Remove(*refreshHook_);
  refreshHook_.reset();
}

// Polled, because the player's health and the card animation can change without a call to this
// scene.
void SceneCardOption::Update() { UpdateRefreshUI(); }

void SceneCardOption::DisplayNextReward() {
  if (!rewardQueue.empty()) {
    // The shown group leaves the queue here, so the queue holds just the groups still to come,
    // which is what SaveProgress writes.
    currentRewardNode = rewardQueue.front();
    rewardQueue.pop_front();
    if (displayer) {
      engine::Ref<SceneCardOption> self(this);
      displayer->Init(**currentRewardNode, [self] {
        if (self) self->HandleRewardCompleted();
      });
    }
    UpdateRefreshUI();
    return;
  }
  currentRewardNode.reset();
  UpdateRefreshUI();
  Exit();
}

void SceneCardOption::HandleRewardCompleted() {
  if (exited_) return;
  // Saving comes first: DisplayNextReward takes the next group off the queue, and a save after it
  // would lose that group. With two groups, the save after the first still holds one.
  SaveProgress();
  DisplayNextReward();
}

void SceneCardOption::Continue() {
  if (exited_ || !currentRewardNode) return;
  // A taken card is on its way to the deck; its choice ends when the showing does.
  if (displayer && displayer->IsSelectionAnimating()) return;
  const double now = engine::Time::time;
  // ContinueCoolDown is the time of the last accepted press: after one at 10.0, a press at 10.3 is
  // dropped and one at 10.5 counts. Its far negative start value lets the first press through.
  if (now - ContinueCoolDown < ContinueInterval) return;
  ContinueCoolDown = now;
  if (displayer) displayer->ForceCompleteCurrentOption();
  else HandleRewardCompleted();
}

bool SceneCardOption::CanRefreshCurrentOption() const {
  const RogueManager* run = RogueManager::Instance();
  if (!run || !run->GetPlayer()) return false;
  // Count 0 stands for the free refresh and 1 for the paid one. DisplayNextReward does not reset
  // it, so all groups of a visit share the two.
  if (refreshCount < 0 || refreshCount > 1) return false;
  const CardOptionGroup* current = CurrentReward();
  if (!current || current->empty()) return false;
  // The cost may not use up the player's health: at 5 the paid refresh is refused, at 6 it leaves
  // 1.
  if (refreshCount == 1 && run->GetPlayer()->data.Health() <= RefreshCostHealth) return false;
  return !(displayer && displayer->IsSelectionAnimating());
}

// The first card speaks for the whole group, so a group should be of one kind; an empty group or a
// null first card counts as Creature.
CardAccess SceneCardOption::GetCurrentRewardAccess(const CardOptionGroup& list) {
  return !list.empty() && list.front() && list.front()->CardClass == Game::Cards::CardClass::Skill ? CardAccess::Skill
                                                                                                    : CardAccess::Creature;
}

CardOptionGroup SceneCardOption::GetRefreshedReward(CardAccess access, int count, const CardOptionGroup& list) {
  // The empty check is needed because all_of is true for an empty range. One null card is enough
  // to make the group count as not Epic.
  const bool allEpic = !list.empty() && std::all_of(list.begin(), list.end(), [](const auto& card) {
    return card && card->CardRarity == Game::Cards::CardRarity::Epic;
  });
  if (allEpic) {
    CardOptionGroup epic;
    if (auto pool = Game::Cards::CardPoolMgr::GetConfig(access))
      for (const auto& card : pool->cards)
        if (card && card->CardRarity == Game::Cards::CardRarity::Epic) epic.push_back(card);
    if (!epic.empty()) {
      // At least one card is wanted, and at most what the pool has: a count of 3 with two Epic
      // cards gives 2.
      const size_t wanted = std::min(static_cast<size_t>(std::max(count, 1)), epic.size());
      CardOptionGroup drawn;
      while (drawn.size() < wanted) {
        const int pick = engine::Random::Range(0, static_cast<int>(epic.size()));
        drawn.push_back(epic[static_cast<size_t>(pick)]);
        // Erasing the pick keeps the same pool entry from being drawn twice.
        epic.erase(epic.begin() + pick);
      }
      return drawn;
    }
    engine::Log::Warning("[SceneCardOption] No epic cards found for " + Quillmoor::EnumToString(access) +
                         " refresh, falling back to default pool.");
  }
  auto* run = RogueManager::Instance();
  auto drawn = run ? run->GetRandomCardDatas(access, count) : std::nullopt;
  return drawn ? CardOptionGroup(drawn->begin(), drawn->end()) : CardOptionGroup{};
}

void SceneCardOption::Refresh() {
  if (CanRefreshCurrentOption()) {
    if (refreshCount == 1) {
      Game::Rogue::Player* player = RogueManager::Instance()->GetPlayer();
      player->data.SetHealth(player->data.Health() - RefreshCostHealth);
    }
    ++refreshCount;
    // This refers to the group about to be overwritten; its kind and size are read before the
    // assignment replaces its cards.
    const CardOptionGroup& current = **currentRewardNode;
    const CardAccess access = GetCurrentRewardAccess(current);
    **currentRewardNode = GetRefreshedReward(access, static_cast<int>(current.size()), current);
    if (displayer) {
      engine::Ref<SceneCardOption> self(this);
      displayer->Init(**currentRewardNode, [self] {
        if (self) self->HandleRewardCompleted();
      });
    }
  }
  UpdateRefreshUI();
}

void SceneCardOption::UpdateRefreshUI() {
  const bool interactable = CanRefreshCurrentOption();
  // shownInteractable_ starts empty and so differs from both values, which makes the first call
  // set the button.
  if (RefreshButton && shownInteractable_ != interactable) {
    RefreshButton->SetInteractable(interactable);
    shownInteractable_ = interactable;
  }
  UpdateRefreshTipText();
}

void SceneCardOption::UpdateRefreshTipText() {
  // State 2 means both refreshes are used and blanks the text. The start value -1 of
  // shownTipState_ matches no state, so the first call writes.
  const int state = std::min(refreshCount, 2);
  if (!RefreshTipText || state == shownTipState_) return;
  shownTipState_ = state;
  RefreshTipText->text = state == 0 ? FreeRefreshTip : state == 1 ? PaidRefreshTip : "";
  RefreshTipText->color = state == 1 ? PaidTipColor : NormalTipColor;
}

void SceneCardOption::SaveProgress() {
  RogueManager* run = RogueManager::Instance();
  if (!run || !run->GetPlayer() || run->IsBossRewardPending() || run->IsLost()) return;
  const SceneSwitcher* switcher = SceneSwitcher::Instance();
  const std::vector<SceneType> chain = switcher ? switcher->GetPendingSceneChainSnapshot() : std::vector<SceneType>{};
  Game::Scene::Battle::RewardGroups remaining;
  for (const auto& node : rewardQueue) remaining.emplace_back(node->begin(), node->end());
  if (!remaining.empty()) {
    run->SaveCurrent(SceneType::CardOption, nullptr, &remaining, nullptr, &chain);
    return;
  }
  // The last group is done: a queued scene saves itself when it is entered;
  // without one the run goes on from the map.
  if (chain.empty()) run->SaveCurrent(SceneType::OverWorld, nullptr, &remaining, nullptr, &chain);
}

void SceneCardOption::Exit() {
  if (exited_) return;
  exited_ = true;
  if (auto* run = RogueManager::Instance(); run && run->IsBossRewardPending()) {
    run->FinishBossReward();
    return;
  }
  if (auto* switcher = SceneSwitcher::Instance()) switcher->SwitchToNextChainedSceneOr(SceneType::OverWorld);
}

}  // namespace Game::Scene
