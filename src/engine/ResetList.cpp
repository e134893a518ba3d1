/*
 * Keeps a process-wide list of clear functions, which Entry objects join when constructed and
 * leave when destroyed, and runs the chosen ones in rising order.
 */
#include "engine/ResetList.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Listed {
  const ResetList::Entry* entry;
  ResetList::Scope scope;
  int order;
  std::function<void()> clear;
};

std::vector<Listed>& Entries() {
  // Built on first use, inside the first Entry's constructor, so it is destroyed after the static
  // entries, whose destructors still erase from it.
  static std::vector<Listed> entries;
  return entries;
}

// A copy, so that a clear may add or drop entries while the list runs.
template <class Pick>
void Run(Pick pick) {
  std::vector<Listed> chosen;
  for (const Listed& listed : Entries())
    if (pick(listed)) chosen.push_back(listed);
  // Stable, so equal orders keep their listing order: 100, -200, 100 run as second, first, third.
  std::stable_sort(chosen.begin(), chosen.end(), [](const Listed& a, const Listed& b) { return a.order < b.order; });
  for (const Listed& listed : chosen) listed.clear();
}

}  // namespace

ResetList::Entry::Entry(Scope scope, int order, std::function<void()> clear) {
  Entries().push_back({this, scope, order, std::move(clear)});
}

ResetList::Entry::~Entry() {
  std::erase_if(Entries(), [this](const Listed& listed) { return listed.entry == this; });
}

void ResetList::ResetScene() {
  Run([](const Listed& listed) { return listed.scope == Scope::Scene; });
}

void ResetList::ResetGroup(int order) {
  Run([order](const Listed& listed) { return listed.scope == Scope::Scene && listed.order == order; });
}

void ResetList::ResetAll() {
  Run([](const Listed&) { return true; });
}

}  // namespace engine
