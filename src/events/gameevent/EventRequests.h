// The operations of the event script in which the player picks cards from the
// deck. Each starts a frame-stepped routine on the run manager (so it ends with
// the run) and returns at once: the routine waits its turn behind a request
// that is still running, closes the event window, waits one frame, finds the
// player, the picker and its candidates (ending silently when one is missing),
// opens the picker and applies its effect when the confirmed cards are as many
// as it asked for.
#pragma once
#include <string>

#include "cards/CardType.h"

namespace Game::Cards {
class CardConfig;
class CardData;
}  // namespace Game::Cards

namespace Game::GameEvent {

class EventRequests {
 public:
  static void RemoveThenGainCards(int removeCount, Game::Cards::CardType rewardCardType, int rewardCount,
                                  std::string customHint);
  static void SelectSkillAddTag(std::string skillName, std::string customHint);
  static void LoseMaxHpThenSelectSkillAddTag(int maxHpLoss, std::string skillName, std::string customHint);
  static void LoseMaxHpThenSelectSkillAddTagAndCost(int maxHpLoss, std::string skillName, int costDelta,
                                                    std::string customHint);
  // Holds the input handle "PAINT" from the pick to its end: the player picks a
  // card, paints its new art on the drawing panel and is paid a reward between
  // the two amounts (either order, both included); a cancelled drawing saves
  // nothing and says so.
  static void PaintCardAndGainRandomMoney(int minMoney, int maxMoney, std::string customHint);
  static constexpr const char* PaintHandle = "PAINT";
  static std::string BuildPaintRewardDescription(int rewardMoney);
  static void SelectPlantForFragilePowerTrade(std::string customHint);
  static void SelectPlantsForMaxHealthBonus(int maxSelectCount, int maxHealthBonus, std::string customHint);
  static void SelectRandomPlantsToGain(int candidateCount, int selectCount, std::string customHint);
  static void TransformCardsAndGainWither(int transformCount, int witherCount, std::string customHint);

  // A configuration of another card for the record: a friendly creature for a
  // creature, a skill, cell or status card for the others, another type than
  // its own when there is one; none for no record or no card registry.
  static const Game::Cards::CardConfig* GetRandomTransformedConfig(const Game::Cards::CardData* sourceData);

  // True while a request routine holds its turn (from its start to its end).
  static bool IsRequestRunning();
};

}  // namespace Game::GameEvent
