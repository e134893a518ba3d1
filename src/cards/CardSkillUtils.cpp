/*
 * Searches the board in straight lines for target cards, and creates skill instances outside any
 * manager to answer questions about a class or asset. The grid searches share Walk, which steps
 * with FindNearGrid and asks the board service for each cell's driver; they differ only in the
 * test they pass. The skill helpers never put their instances into a card's skill list or write an
 * entry for them.
 */
#include "cards/CardSkillUtils.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillInfo.h"
#include "cards/CardSkillManager.h"
#include "cards/config/ConfigLoader.h"
#include "cards/describe/Pcre2Regex.h"
#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "framework/Service.h"

namespace Game::Cards {
namespace {

// Null stands for both a dictionary that is not loaded and a name it does not hold.
std::shared_ptr<const CardSkillSO> FindSkillSO(const std::string& name) {
  if (!ConfigLoader::SkillSODic) return nullptr;
  const auto* found = ConfigLoader::SkillSODic->Find(name);
  return found ? *found : nullptr;
}

// Walks at most maxDistance cells and answers the first whose card passes.
template <class Accept>
CardGrid* Walk(CardGrid* sourceGrid, int direction, int maxDistance, Accept accept) {
  ICardBoard* board = Quillmoor::Service<ICardBoard>::Get();
  if (!sourceGrid || !board) return nullptr;
  // The source cell itself is never tested. Empty cells, dead cards and cards that fail the test
  // are stepped over; only a missing neighbour ends the walk early. A distance of 0 finds nothing.
  CardGrid* current = sourceGrid;
  for (int step = 0; step < maxDistance; ++step) {
    current = CardSkillUtils::FindNearGrid(direction, current);
    if (!current) return nullptr;
    CardDriver* driver = board->GetCardDriver(*current);
    if (driver && !driver->IsDead() && driver->GetCard() && accept(*driver->GetCard())) return current;
  }
  return nullptr;
}

}  // namespace

bool CardSkillUtils::IsAbleToAddBuff(const std::string& className, Card* card) {
  // A throwaway instance answers before anything is added. It gets the card and manager but no
  // asset, so IsAbleToAdd must cope with a null SkillSO. A class that is no buff passes.
  auto probe = engine::ClassRegistry::Create<Skill::CardSkillBase>(className);
  if (!probe) return false;
  probe->card = card;
  auto* buff = dynamic_cast<Buff::CardBuff*>(probe.get());
  if (!buff) return true;
  buff->SetBuffManager(card ? card->SkillManager() : nullptr);
  return buff->IsAbleToAdd();
}

CardGrid* CardSkillUtils::FindNearGrid(int direction, CardGrid* sourceGrid) {
  if (!sourceGrid) {
    engine::Log::Info("SourceGrid is NUll");
    return nullptr;
  }
  ICardBoard* board = Quillmoor::Service<ICardBoard>::Get();
  if (!board) {
    engine::Log::Info("[CardSkillUtils] No board to look up a neighbour on");
    return nullptr;
  }
  // Directions 0 and 1 change the row by +1 and -1, 2 and 3 the column by -1 and +1: from row 1,
  // column 2, direction 3 asks for row 1, column 3.
  int row = board->Row(*sourceGrid);
  int col = board->Col(*sourceGrid);
  switch (direction) {
    case 0: ++row; break;
    case 1: --row; break;
    case 2: --col; break;
    case 3: ++col; break;
    default: return nullptr;
  }
  return board->GetGrid(row, col);
}

CardGrid* CardSkillUtils::FindTargetGrid(Card* sourceCard, CardGrid* sourceGrid, int direction, int maxDistance) {
  if (!sourceCard) return nullptr;
  // With distance 3, an ally one cell away and an enemy two away, the enemy's cell is returned:
  // allies do not block the search.
  return Walk(sourceGrid, direction, maxDistance, [&](const Card& card) { return !sourceCard->IsTheSameForce(card); });
}

CardDriver* CardSkillUtils::FindTargetCard(Card* sourceCard, CardGrid* sourceGrid, int direction, int maxDistance) {
  CardGrid* grid = FindTargetGrid(sourceCard, sourceGrid, direction, maxDistance);
  // The service needs no second null check, since a grid is found only when Walk had a board.
  return grid ? Quillmoor::Service<ICardBoard>::Get()->GetCardDriver(*grid) : nullptr;
}

CardGrid* CardSkillUtils::FindTargetGridIgnoreForce(CardGrid* sourceGrid, int direction, int maxDistance) {
  // Creatures of either side count, so the nearest may be an ally.
  return Walk(sourceGrid, direction, maxDistance,
              [](const Card& card) { return card.cardData->CardClass == CardClass::Creature; });
}

CardDriver* CardSkillUtils::FindTargetCardIgnoreForce(CardGrid* sourceGrid, int direction, int maxDistance) {
  CardGrid* grid = FindTargetGridIgnoreForce(sourceGrid, direction, maxDistance);
  return grid ? Quillmoor::Service<ICardBoard>::Get()->GetCardDriver(*grid) : nullptr;
}

std::shared_ptr<Skill::CardSkillBase> CardSkillUtils::CreateCardSkill(const std::string& name, Card* card) {
  auto so = FindSkillSO(name);
  std::shared_ptr<Skill::CardSkillBase> skill;
  if (so) skill = engine::ClassRegistry::Create<Skill::CardSkillBase>(so->SkillType());
  // An unknown name and a class that cannot be created both end here.
  if (!skill) {
    engine::Log::Error("???¨skill?§°???type:" + name);
    return nullptr;
  }
  // The registry's own asset: the instance is for reading a description only.
  skill->Init(card, std::const_pointer_cast<CardSkillSO>(so));
  skill->SetClassName(so->SkillType());
  return skill;
}

std::shared_ptr<CardSkillInfo> CardSkillUtils::GetCardSkillInfo(const std::string& skillName, Card* card) {
  auto skill = CreateCardSkill(skillName, card);
  return skill ? skill->GetCardSkillInfo() : nullptr;
}

std::pair<std::string, std::vector<std::shared_ptr<CardSkillInfo>>> CardSkillUtils::ParseSkillAndReplace(
    const std::string& input) {
  static const Pcre2Regex token("\\{(\\w+)\\}");
  std::vector<std::shared_ptr<CardSkillInfo>> infos;
  std::string text = token.ReplaceAll(input, [&](const Pcre2Regex::Match& match) {
    auto so = FindSkillSO(match.groups[1]);
    if (!so) return match.groups[0];
    auto info = std::make_shared<CardSkillInfo>(*so);
    // Infos are collected in the order the text mentions them, and a name used twice is listed
    // twice. An unknown name keeps its braces and adds none.
    infos.push_back(info);
    return info->GetSkillName(true);
  });
  return {std::move(text), std::move(infos)};
}

}  // namespace Game::Cards
