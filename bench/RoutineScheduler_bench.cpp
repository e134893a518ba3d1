// Cost of resuming live routines: 10,000 routines that each wait one frame,
// stepped one frame per iteration; reported per routine.
#include <benchmark/benchmark.h>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace {

class Host : public engine::Behaviour {};

// Never ends, so the number of live routines stays the same from frame to frame. It keeps the
// address of the counter, which must outlive it.
engine::Routine Ticking(long long* ticks) {
  for (;;) {
    ++*ticks;
    co_await engine::NextFrame{};
  }
}

void BM_ResumeLiveRoutines(benchmark::State& state) {
  engine::App::Init(engine::AppConfig{});
  const int count = static_cast<int>(state.range(0));
  Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
  long long ticks = 0;
  for (int i = 0; i < count; ++i) host->StartCoroutine(Ticking(&ticks));
  for (auto _ : state) engine::App::Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
  // Rate and invert together give time divided by routines resumed: 1 ms for a frame of 10,000
  // routines shows as 100 ns.
  state.counters["ns_per_routine"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate |
                                                                            benchmark::Counter::kInvert);
  // Drops the world while ticks, which the routines point to, is still in scope.
  engine::World::Reset();
  benchmark::DoNotOptimize(ticks);
}

}  // namespace

BENCHMARK(BM_ResumeLiveRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);
