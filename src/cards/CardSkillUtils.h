// Skill probes and lawn walks shared by the skills. The add check asks a
// throwaway instance of a buff class whether the card may take more of it; the
// walks step from a cell along a direction (0 = row + 1, 1 = row - 1,
// 2 = column - 1, 3 = column + 1) through the board the battle registered.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/ICardBoard.h"

namespace Game::Cards {

class Card;
class CardDriver;
class CardSkillInfo;
namespace Skill {
class CardSkillBase;
}

class CardSkillUtils {
 public:
  // A class that is not a buff may always be added; a buff's probe, given the
  // card and its manager but no OnAdd, answers IsAbleToAdd. An unknown class
  // cannot be added.
  static bool IsAbleToAddBuff(const std::string& className, Card* card);

  // The neighbour in the direction; none beyond the edge or for another direction.
  static CardGrid* FindNearGrid(int direction, CardGrid* sourceGrid);
  // The first cell within maxDistance steps holding a live card of the other
  // side; same-side and dead cards are looked past.
  static CardGrid* FindTargetGrid(Card* sourceCard, CardGrid* sourceGrid, int direction, int maxDistance);
  static CardDriver* FindTargetCard(Card* sourceCard, CardGrid* sourceGrid, int direction, int maxDistance);
  // The same walk for the first live creature of either side.
  static CardGrid* FindTargetGridIgnoreForce(CardGrid* sourceGrid, int direction, int maxDistance);
  static CardDriver* FindTargetCardIgnoreForce(CardGrid* sourceGrid, int direction, int maxDistance);

  // An instance of the named asset's class over the registry's asset, for
  // showing a description; not added to the card.
  static std::shared_ptr<Skill::CardSkillBase> CreateCardSkill(const std::string& name, Card* card);
  static std::shared_ptr<CardSkillInfo> GetCardSkillInfo(const std::string& skillName, Card* card);
  // Every "{word}" naming a skill asset becomes its display name; the infos in text order.
  static std::pair<std::string, std::vector<std::shared_ptr<CardSkillInfo>>> ParseSkillAndReplace(
      const std::string& input);
};

}  // namespace Game::Cards
