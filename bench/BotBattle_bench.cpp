// Whole bot battles headless: every authored battle with a few fixed deck
// orders, played by the bot of tests/game/BattleBot.h that the battle tests
// use, once with every frame of 1/60 s and once with the headless clock that
// skips idle frames. Reports battles per second per core (from the process's
// CPU time, read once before and once after all the battles) with and without
// the start-up every battle here repeats (the registry load and the scene
// build; the thread's CPU time, read before and after it), that start-up, the
// slowest logic frame from the first player turn on and the 99th percentile of
// them, the frames a battle runs, and what the bot was doing in each frame over
// a millisecond (printed, one line a kind). Frames are timed on the monotonic
// clock, which costs no system call: what a player waits for a frame, so on a
// machine shared with other work it also counts the moments the core was
// another's.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/HeadlessClock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/BattleBot.h"
#include "support/EngineReset.h"
#include "ProcessCpu.h"

namespace {

constexpr unsigned kDeckOrders = 3;

void BM_BotBattles(benchmark::State& state) {
  const auto clock = static_cast<battlebot::Clock>(state.range(0));
  const auto data = std::filesystem::temp_directory_path() / ("thornvale-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  engine::Paths::SetPersistentDataPath(data);
  engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  engine::App::Init(engine::AppConfig{});
  const std::vector<std::string> paths = battlebot::BattlePaths(THORNVALE_SOURCE_ASSETS);

  // THORNVALE_FRAME_CENSUS=1: why each counted frame ran, by cause (a frame
  // with several causes counts for each; "alone" counts the frames it was the only one of).
  const bool census = clock == battlebot::Clock::SkipIdle && std::getenv("THORNVALE_FRAME_CENSUS");
  std::map<std::string, std::pair<long long, long long>> causes;
  auto countCauses = [&causes](const engine::HeadlessClock& frameClock) {
    const std::vector<std::string> found = frameClock.NextFrameCauses();
    for (const std::string& cause : found) {
      ++causes[cause].first;
      if (found.size() == 1) ++causes[cause].second;
    }
    if (found.empty()) ++causes["(run, nothing due)"].first;
  };
  long long battles = 0, won = 0, frames = 0, faults = 0;
  double worstMs = 0.0, cpu = 0.0, startMs = 0.0;
  std::vector<float> frameMs;
  std::map<std::string, long long> slow;
  for (auto _ : state) {
    battlebot::BattleBot bot;
    const double start = ProcessCpuSeconds();
    for (const std::string& path : paths)
      for (unsigned order = 0; order < kDeckOrders; ++order) {
        battlebot::BotBattle setup;
        setup.path = path;
        setup.deckOrder = order;
        setup.clock = clock;
        if (census) setup.beforeFrame = countCauses;
        const battlebot::BotOutcome outcome = bot.Play(setup);
        ++battles;
        won += outcome.won ? 1 : 0;
        faults += outcome.fault.empty() ? 0 : 1;
        frames += outcome.frames;
        worstMs = std::max(worstMs, outcome.worstFrameMs);
        startMs += outcome.startMs;
        frameMs.insert(frameMs.end(), outcome.frameMs.begin(), outcome.frameMs.end());
        for (const auto& [kind, count] : outcome.slowFrames) slow[kind] += count;
      }
    cpu += ProcessCpuSeconds() - start;
  }
  testsupport::ResetStatics();
  engine::App::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);

  state.counters["battles"] = static_cast<double>(battles);
  state.counters["won"] = static_cast<double>(won);
  state.counters["faults"] = static_cast<double>(faults);
  state.counters["battles_per_cpu_s"] = cpu > 0.0 ? static_cast<double>(battles) / cpu : 0.0;
  // Without the start-up each battle here repeats (a game loads its registry once).
  const double playCpu = cpu - startMs / 1000.0;
  state.counters["played_per_cpu_s"] = playCpu > 0.0 ? static_cast<double>(battles) / playCpu : 0.0;
  state.counters["start_ms"] = battles ? startMs / static_cast<double>(battles) : 0.0;
  state.counters["worst_frame_ms"] = worstMs;
  if (!frameMs.empty()) {
    auto p99 = frameMs.begin() + static_cast<std::ptrdiff_t>(frameMs.size() * 99 / 100);
    std::nth_element(frameMs.begin(), p99, frameMs.end());
    state.counters["p99_frame_ms"] = *p99;
  }
  long long slowCount = 0;
  for (const auto& [kind, count] : slow) {
    slowCount += count;
    std::printf("frames over 1 ms while %s: %lld\n", kind.c_str(), count);
  }
  if (census) {
    std::vector<std::pair<std::string, std::pair<long long, long long>>> ranked(causes.begin(), causes.end());
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
    const double per = battles ? 1.0 / static_cast<double>(battles) : 0.0;
    std::printf("frames per battle due to / with that cause alone:\n");
    for (const auto& [cause, count] : ranked)
      std::printf("%9.1f %9.1f  %s\n", count.first * per, count.second * per, cause.c_str());
  }
  state.counters["frames_over_1ms"] = static_cast<double>(slowCount);
  state.counters["frames_per_battle"] = battles ? static_cast<double>(frames) / static_cast<double>(battles) : 0.0;
}

}  // namespace

BENCHMARK(BM_BotBattles)
    ->ArgName("skip_idle")
    ->Arg(static_cast<int>(battlebot::Clock::FixedSteps))
    ->Arg(static_cast<int>(battlebot::Clock::SkipIdle))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
