// The console command that counts the cards of the run's card pools by rarity.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Game::Cards {
class CardConfig;
}

namespace Game::ConsoleCmds {

class PoolStatsCmds {
 public:
  using CardList = std::vector<std::shared_ptr<const Game::Cards::CardConfig>>;

  // "pool stats": "creature"/"c", "skill"/"s", or "both"/"b"/"all" (the default)
  // for both pools and then the two together.
  static void PoolStats(const std::string& mode);
  // Logs one message with the title, the number of present cards and how many are Normal, Rare and Epic.
  static void PrintPoolStats(const std::string& title, const CardList* cards);
};

}  // namespace Game::ConsoleCmds
