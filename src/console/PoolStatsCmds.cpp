/*
 * Turns the typed mode into one or two card lists, copied from the pool configuration, and logs a
 * rarity count for each. A mode that is not recognised logs a usage line and counts nothing. The
 * counting step accepts a null list and skips null cards, so a missing pool is reported as zeros.
 */
#include "console/PoolStatsCmds.h"

#include <algorithm>
#include <cctype>

#include "cards/CardConfig.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/CardPoolSO.h"
#include "engine/Log.h"

namespace Game::ConsoleCmds {
namespace {

using Game::Cards::CardAccess;
using Game::Cards::CardRarity;

// A missing pool counts as no cards.
PoolStatsCmds::CardList PoolCards(CardAccess access) {
  auto pool = Game::Cards::CardPoolMgr::GetConfig(access);
  return pool ? pool->cards : PoolStatsCmds::CardList{};
}

// Text of blanks alone gives an empty string; " Skill " gives "skill".
std::string TrimmedLower(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r\n\v\f");
  std::string out = text.substr(first, last - first + 1);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes of UTF-8 text can be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

void PoolStatsCmds::PoolStats(const std::string& mode) {
  // The default is chosen before trimming, so a mode of blanks alone does not count as empty and
  // ends in the usage line.
  const std::string chosen = mode.empty() ? "both" : TrimmedLower(mode);
  if (chosen == "creature" || chosen == "c") {
    const CardList creatures = PoolCards(CardAccess::Creature);
    PrintPoolStats("生物池", &creatures);
  } else if (chosen == "skill" || chosen == "s") {
    const CardList skills = PoolCards(CardAccess::Skill);
    PrintPoolStats("技能池", &skills);
  } else if (chosen == "both" || chosen == "b" || chosen == "all") {
    const CardList creatures = PoolCards(CardAccess::Creature);
    const CardList skills = PoolCards(CardAccess::Skill);
    PrintPoolStats("生物池", &creatures);
    PrintPoolStats("技能池", &skills);
    // The lists are joined without removing duplicates: a card present in both pools counts twice
    // here.
    CardList both = creatures;
    both.insert(both.end(), skills.begin(), skills.end());
    PrintPoolStats("生物池+技能池", &both);
  } else {
    engine::Log::Error("参数错误。用法: pool stats [creature|skill|both]");
  }
}

void PoolStatsCmds::PrintPoolStats(const std::string& title, const CardList* cards) {
  int total = 0, normal = 0, rare = 0, epic = 0;
  if (cards)
    for (const auto& card : *cards) {
      if (!card) continue;
      // The total rises for every present card, so a card of some other rarity would appear in it
      // and in none of the three counts.
      ++total;
      normal += card->CardRarity == CardRarity::Normal;
      rare += card->CardRarity == CardRarity::Rare;
      epic += card->CardRarity == CardRarity::Epic;
    }
  engine::Log::Info("[卡池统计] " + title + "\n总数: " + std::to_string(total) + "\n普通: " + std::to_string(normal) +
                    "\n稀有: " + std::to_string(rare) + "\n传奇: " + std::to_string(epic));
}

}  // namespace Game::ConsoleCmds
