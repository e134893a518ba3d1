// Cost of one synchronous raise over 1, 10 and 100 listeners, reported per
// listener call: the type lookup and the snapshot are paid once per raise, the
// callback through its Delegate once per listener.
#include <benchmark/benchmark.h>

#include "framework/event/Delegate.h"
#include "framework/event/EventMgr.h"

namespace {

using Quillmoor::Event::EventMgr;

struct BenchHit : Quillmoor::Event::IEventMessage {
  int incomingDamage = 0;
};

struct Buff {
  void OnHit(BenchHit* hit) { hit->incomingDamage += 1; }
};

void BM_EventMgrTrigger(benchmark::State& state) {
  const int listeners = static_cast<int>(state.range(0));
  EventMgr::Init();
  std::vector<Buff> buffs(listeners);
  for (int i = 0; i < listeners; ++i) EventMgr::AddListener<BenchHit>(Quillmoor::Bind<&Buff::OnHit>(&buffs[i]), i % 3);

  BenchHit hit;
  for (auto _ : state) {
    EventMgr::Trigger<BenchHit>(&hit);
    benchmark::DoNotOptimize(hit.incomingDamage);
  }
  state.SetItemsProcessed(state.iterations() * listeners);
  state.counters["ns_per_listener"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * listeners,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  EventMgr::Init();
}

}  // namespace

BENCHMARK(BM_EventMgrTrigger)->Arg(1)->Arg(10)->Arg(100);
