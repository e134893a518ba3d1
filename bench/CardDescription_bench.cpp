// Cost of building the description lines of every card type of the game, as a
// hover window does each time the player points at a card: the card's blocks,
// the expansion of their references, the skills they name (depth first) and the
// card previews, without repeats. Microseconds per card.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "cards/Card.h"
#include "cards/CardDescriber.h"
#include "cards/CardFactory.h"
#include "cards/config/ConfigLoader.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/GameBootstrap.h"

namespace {

void BM_DescribeEveryCardType(benchmark::State& state) {
  engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  game::GameBootstrap::RegisterAll();
  Game::Cards::ConfigLoader::Clear();
  Game::Cards::ConfigLoader::LoadResources();
  std::vector<std::shared_ptr<Game::Cards::Card>> cards;
  for (const auto& [type, config] : *Game::Cards::ConfigLoader::CardConfigsDic)
    if (config)
      if (auto card = Game::Cards::CardFactory::CreateCard(*config, false)) cards.push_back(card);
  size_t lines = 0;
  for (auto _ : state) {
    for (const auto& card : cards) {
      auto built = card->describer()->GetDescriberMessage();
      lines += built.size();
      benchmark::DoNotOptimize(built.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cards.size()));
  state.counters["cards"] = static_cast<double>(cards.size());
  state.counters["us_per_card"] =
      benchmark::Counter(static_cast<double>(state.iterations() * cards.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
  state.counters["lines"] = static_cast<double>(lines) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DescribeEveryCardType)->Unit(benchmark::kMillisecond);

}  // namespace
