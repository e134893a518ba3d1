/*
 * Answers questions about registered classes by their full dotted names, each entry naming its
 * base. DerivesFrom walks the names BaseChain collects; all lookups share the one map in Entries.
 */
#include "engine/ClassRegistry.h"

#include <algorithm>

namespace engine {

std::unordered_map<std::string, ClassRegistry::Entry>& ClassRegistry::Entries() {
  // Made on the first call, so it is ready even for code that runs during static initialisation.
  static std::unordered_map<std::string, Entry> entries;
  return entries;
}

bool ClassRegistry::Exists(const std::string& fullName) { return Entries().count(fullName) > 0; }

std::vector<std::string> ClassRegistry::BaseChain(const std::string& fullName) {
  std::vector<std::string> chain;
  std::string current = fullName;
  // Ends at an empty base or at a name already in the chain, so a circle of bases cannot loop
  // forever. An unregistered base is still added before the walk stops.
  while (!current.empty() && std::find(chain.begin(), chain.end(), current) == chain.end()) {
    chain.push_back(current);
    auto it = Entries().find(current);
    if (it == Entries().end()) break;
    current = it->second.base;
  }
  return chain;
}

static std::string ShortName(const std::string& name) {
  auto dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

bool ClassRegistry::DerivesFrom(const std::string& fullName, const std::string& baseName) {
  if (!Exists(fullName)) return false;
  // A base name without a dot matches the last part of any name in the chain: "C" matches "A.B.C".
  // A registered class also counts as deriving from itself.
  const bool bare = baseName.find('.') == std::string::npos;
  for (const auto& name : BaseChain(fullName))
    if (name == baseName || (bare && ShortName(name) == baseName)) return true;
  return false;
}

std::vector<std::string> ClassRegistry::NamesWithPrefix(const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Entries())
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  // The map has no fixed order, so sorting keeps the result the same between runs.
  std::sort(names.begin(), names.end());
  return names;
}

void ClassRegistry::Clear() { Entries().clear(); }

}  // namespace engine
