// Every authored battle played by the bot of tests/game/BattleBot.h over sixty
// deck orders, each order seeding the deck and every generator. One row per
// battle: how many orders were won, lost, or still going at the turn limit
// (a board on which nothing happens any more), the win rate and the mean
// number of turns. The content tests play a few orders per battle; this plays
// the many. Build with the release preset: a battle takes a while in debug.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "game/BattleBot.h"

namespace {

constexpr unsigned kDeckOrders = 60;

void PlayEveryOrder(benchmark::State& state, const std::string& path) {
  static const bool ready = [] {
    engine::App::Init(engine::AppConfig{});
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    return true;
  }();
  (void)ready;
  int won = 0, lost = 0, unended = 0, faults = 0, turns = 0;
  for (auto _ : state) {
    battlebot::BattleBot bot;
    for (unsigned order = 0; order < kDeckOrders; ++order) {
      battlebot::BotBattle setup;
      setup.path = path;
      setup.deckOrder = order;
      const battlebot::BotOutcome outcome = bot.Play(setup);
      won += outcome.won;
      lost += outcome.lost;
      unended += !outcome.Ended();
      faults += !outcome.fault.empty();
      turns += outcome.turns;
      if (!outcome.Ended() || !outcome.fault.empty())
        std::fprintf(stderr, "%s order %u: %s after %d turns %s\n", battlebot::AssetName(path).c_str(), order,
                     outcome.Ended() ? "ended" : "still going", outcome.turns, outcome.fault.c_str());
    }
    engine::World::Reset();
  }
  const double played = static_cast<double>(kDeckOrders) * static_cast<double>(state.iterations());
  state.counters["won"] = won;
  state.counters["lost"] = lost;
  state.counters["unended"] = unended;
  state.counters["faults"] = faults;
  state.counters["win_rate"] = won / played;
  state.counters["turns"] = turns / played;
}

const bool registered = [] {
  for (const std::string& path : battlebot::BattlePaths(engine::Paths::AssetRoot()))
    benchmark::RegisterBenchmark(("BM_BattleEnds/" + battlebot::AssetName(path)).c_str(), PlayEveryOrder, path)
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
  return true;
}();

}  // namespace
