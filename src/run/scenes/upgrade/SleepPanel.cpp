/*
 * Plays a night at the campfire as one chain of awaited routines. Sleep covers the screen, shows
 * one random group of lines, heals, and uncovers the screen, each step starting only when the one
 * before has finished. Both fades run through FadeTo. The heal reaches the player through the run
 * manager, so the panel holds no player state of its own.
 */
#include "run/scenes/upgrade/SleepPanel.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "run/Player.h"
#include "run/RogueManager.h"

namespace Game::Scene::Upgrade {

std::vector<std::vector<std::string>> SleepPanel::BedtimeLines() {
  return {
      {"你睡了一觉。", "僵尸在你边上跳了一晚上舞，你没醒。"},
      {"你是怎么睡得着的？"},
      {"年轻就是好，倒头就睡"},
      {"想要听睡前故事吗？", "从前有个僵尸，它不吃脑子，然后它就饿死了。"},
      {"你做了一个梦。", "梦里你种了一排向日葵，醒来发现枕头底下有一颗瓜子。"},
      {"你闭上眼睛。", "听见外面有人喊：'I need a hug!' 你没理他。"},
      {"你正要睡着，突然想起忘记种土豆雷了。", "算了，反正僵尸也懒得踩。"},
      {"你睡得很香。", "梦里有个僵尸送了你一朵花，醒来发现是假的。"},
      {"你找了一块草坪躺下。", "醒来发现草坪被啃了一半，你正好没被啃到。"},
      {"你失眠了。", "数僵尸数到第999只，终于睡着了。第1000只跳过去了。"},
      {"睡前你检查了一遍草坪。", "很好，没有僵尸。等一下，那个墓碑是什么时候出现的？"},
      {"你梦见自己变成了豌豆射手。", "射了一晚上，醒来腮帮子疼。"},
      {"你睡了个回笼觉。", "醒来发现僵尸已经来过又走了，还给你留了张纸条：'下次再来'。"},
      {"你尝试冥想入睡。", "冥想中你听到了僵尸的脚步声，然后你就不想醒了。"},
      {"有人在你耳边低语：'脑子...'", "你回了一句：'明天再吃，今天打烊了。'"},
      {"你睡姿不太好。", "醒来发现你睡在了屋顶上。怎么上去的？不知道。"},
      {"睡前你发誓明天一定要通关。", "梦里你已经通关了，还拿到了金向日葵奖杯。"},
      {"你听到远处有僵尸在唱歌。", "调子还挺好听的，你打着拍子睡着了。"},
      {"你梦见自己抽到了一张玉米加农炮。", "醒来发现枕头被炸了个洞。"},
      {"睡前你把脑子藏好了。", "第二天发现藏的地方忘了。算了，可能被谁吃了吧。"},
      {"", "疯狂Vashko打了个喷嚏，不知道是不是有人在想他。"},
  };
}

// The sum is made in double, so large values cannot overflow int, and it is truncated before the
// cap. With a maximum of 25, health 10 gives 22.5 and so 22, while health 20 gives 32 and is
// capped at 25.
int SleepPanel::HealedHealth(int health, int maxHealth) {
  const double healed = static_cast<double>(health) + static_cast<double>(maxHealth) * 0.5;
  return static_cast<int>(std::min<double>(static_cast<double>(maxHealth), static_cast<double>(static_cast<long long>(healed))));
}

engine::Routine SleepPanel::FadeTo(float alpha, float seconds) {
  if (!canvasGroup) co_return;
  const float from = canvasGroup->alpha();
  float elapsed = 0.0f;
  // The group is tested again after each frame because it may be destroyed while the routine is
  // suspended. A duration of zero skips the loop, so the division never meets it.
  while (elapsed < seconds && canvasGroup) {
    canvasGroup->SetAlpha(from + (alpha - from) * (elapsed / seconds));
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime;
  }
  if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

engine::Routine SleepPanel::BlackScreenEnter() { co_await FadeTo(1.0f, EnterDuration); }
engine::Routine SleepPanel::BlackScreenExit() { co_await FadeTo(0.0f, ExitDuration); }

engine::Routine SleepPanel::SpokeRandom() {
  if (spokeList.empty()) co_return;
  // The group is a reference into spokeList held across the waits, so the list must not change
  // while lines are playing.
  const auto& group = spokeList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spokeList.size())))];
  for (const std::string& line : group) {
    if (text) text->SetText(line);
    co_await engine::WaitSeconds{LineSeconds};
  }
}

void SleepPanel::Heal() {
  auto* run = Game::Rogue::RogueManager::Instance();
  Game::Rogue::Player* player = run ? run->GetPlayer() : nullptr;
  if (!player) {
    engine::Log::Error("Player is null");
    return;
  }
  player->data.SetHealth(HealedHealth(player->data.Health(), player->data.MaxHealth()));
}

engine::Routine SleepPanel::Sleep() {
  co_await BlackScreenEnter();
  co_await SpokeRandom();
  // Healing waits until the lines are over, so a routine stopped before this point gives no health
  // back.
  Execute();
  co_await BlackScreenExit();
}

}  // namespace Game::Scene::Upgrade
