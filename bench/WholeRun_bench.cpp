// Whole runs of the first map headless in the null backend, played by the run
// driver of tests/game/RunDriver.h on a few fixed seeds: runs per second of
// the process's CPU time (one core), the peak memory of the process after its
// first run (getrusage's maxrss: one run's peak, as nothing ran before it), and
// per fight kind the battles won, the health they left and cost, and their
// turns, also printed as a table with every fight of every seed.
// THORNVALE_RUN_SEEDS=N plays N seeds instead of four, THORNVALE_RUN_FIRST_SEED=F
// starts them at F instead of 1 (for balancing over more seeds, split over
// several processes).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/RunDriver.h"
#include "support/EngineReset.h"
#include "ProcessCpu.h"

namespace {

constexpr int kSeeds = 4;

int PositiveFromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  const int value = text ? std::atoi(text) : 0;
  return value > 0 ? value : fallback;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_WholeRuns(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / ("thornvale-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  engine::Paths::SetPersistentDataPath(data);
  engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  engine::App::Init(engine::AppConfig{});

  long long runs = 0, won = 0, faults = 0;
  double cpu = 0.0, firstRunPeak = 0.0;
  struct Kind {
    int fights = 0, won = 0;
    double healthLeft = 0.0;  // share of the maximum, summed
    double healthLost = 0.0;  // health before less health after, summed
    double turns = 0.0;
  };
  std::map<std::string, Kind> kinds;
  const int seeds = PositiveFromEnvironment("THORNVALE_RUN_SEEDS", kSeeds);
  const int firstSeed = PositiveFromEnvironment("THORNVALE_RUN_FIRST_SEED", 1);
  for (auto _ : state) {
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
      rundriver::RunDriver driver;
      rundriver::RunSetup setup;
      setup.seed = seed;
      const double start = ProcessCpuSeconds();
      const rundriver::RunOutcome run = driver.Play(setup);
      cpu += ProcessCpuSeconds() - start;
      if (runs == 0) firstRunPeak = PeakMegabytes();
      ++runs;
      won += run.won ? 1 : 0;
      faults += run.fault.empty() ? 0 : 1;
      if (!run.fault.empty()) std::fprintf(stderr, "seed %d: %s\n", seed, run.fault.c_str());
      std::printf("seed %2d: %s, %zu fights, health %d%s%s\n", seed, run.won ? "won " : run.lost ? "lost" : "open",
                  run.fights.size(), run.health, run.fights.empty() || run.won ? "" : ", last ",
                  run.fights.empty() || run.won ? "" : run.fights.back().battle.c_str());
      for (const auto& fight : run.fights) {
        std::printf("    %-6s %-32s %2d -> %2d in %2d turns%s\n", rundriver::FightKind(fight).c_str(),
                    fight.battle.c_str(), fight.healthBefore, fight.healthAfter, fight.turns, fight.won ? "" : " (not won)");
        Kind& kind = kinds[rundriver::FightKind(fight)];
        ++kind.fights;
        kind.won += fight.won ? 1 : 0;
        kind.healthLost += fight.healthBefore - fight.healthAfter;
        kind.turns += fight.turns;
        kind.healthLeft += fight.maxHealth > 0 ? static_cast<double>(fight.healthAfter) / fight.maxHealth : 0.0;
      }
    }
  }
  testsupport::ResetStatics();
  engine::App::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);

  state.counters["runs"] = static_cast<double>(runs);
  state.counters["won"] = static_cast<double>(won);
  state.counters["faults"] = static_cast<double>(faults);
  state.counters["runs_per_cpu_s"] = cpu > 0.0 ? static_cast<double>(runs) / cpu : 0.0;
  state.counters["peak_mb_one_run"] = firstRunPeak;
  std::printf("%-7s %6s %4s %10s %10s\n", "kind", "fights", "won", "mean lost", "mean turns");
  for (const auto& [name, kind] : kinds) {
    const double fights = kind.fights ? kind.fights : 1.0;
    std::printf("%-7s %6d %4d %10.2f %10.1f\n", name.c_str(), kind.fights, kind.won, kind.healthLost / fights,
                kind.turns / fights);
    state.counters[name + "_fights"] = kind.fights;
    state.counters[name + "_won"] = kind.won;
    state.counters[name + "_health_left_pct"] = kind.fights ? 100.0 * kind.healthLeft / kind.fights : 0.0;
  }
}

}  // namespace

BENCHMARK(BM_WholeRuns)->Unit(benchmark::kSecond)->Iterations(1);
