// Cost of the console's proposals, computed anew at every change of the typed
// line, over every command the game registers: a one-letter line ranks every
// first command word, and a three-word line ranks every card type for the
// card parameter of "deck add". Reported in microseconds per call.
#include <benchmark/benchmark.h>

#include "console/CommandCollection.h"
#include "console/CommandMachine.h"
#include "console/GameCommands.h"
#include "console/InputAdviser.h"
#include "console/UTILS.h"

namespace {

using namespace Quillmoor::SimpleConsole;

const CommandMachine& GameMachine() {
  static const CommandMachine machine = [] {
    CommandCollection commands;
    Game::ConsoleCmds::RegisterGameCommands(commands);
    return CommandMachine(commands.Commands());
  }();
  return machine;
}

void Suggest(benchmark::State& state, const std::string& line) {
  InputAdviser adviser(const_cast<CommandMachine&>(GameMachine()), &UTILS::JaroWinklerSimilarity);
  size_t shown = 0;
  for (auto _ : state) {
    Suggestions suggestions = adviser.GetSuggestions(line, 20);
    shown = suggestions.list.size();
    benchmark::DoNotOptimize(suggestions);
  }
  state.counters["proposals"] = static_cast<double>(shown);
}

void BM_SuggestionsForOneLetter(benchmark::State& state) { Suggest(state, "d"); }
void BM_SuggestionsForThreeWords(benchmark::State& state) { Suggest(state, "deck add Pea"); }

BENCHMARK(BM_SuggestionsForOneLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SuggestionsForThreeWords)->Unit(benchmark::kMicrosecond);

}  // namespace
