/*
 * Folds a base value through a list of keyed passes kept sorted by priority, then key. Adding,
 * replacing and removing edit the sorted list and then rebuild the key-to-index map, which the
 * next edit relies on to find its entry. Reading a result changes neither the list nor the stored
 * base.
 */
#include "framework/IntValueCaculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace Quillmoor {

using Calc = IntValueCaculator::IntValueCaculater;

int Calc::PassInfo::Execute(int value) const {
  switch (Mode) {
    case PassMode::Override:
      return OverrideValue;
    case PassMode::Multiply: {
      // Single precision and ties to even, so 2.5 -> 2 and 3.5 -> 4.
      const float product = MultiplyValue * static_cast<float>(value);
      const float rounded = std::nearbyint(product);
      // Written as a negated comparison so that NaN also lands here instead of reaching the
      // integer cast.
      if (!(rounded >= static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
      // The int maximum becomes 2147483648 as a float, one too many for an int, so equality must
      // clamp as well.
      if (rounded >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
      return static_cast<int>(rounded);
    }
    case PassMode::Add:
      return value + AddValue;
    case PassMode::Custom:
    default:
      return Operation ? Operation(value) : value;
  }
}

int Calc::GetResult(int origin) const {
  // Each pass sees the result of the one before, so order matters: base 4 with Add 3 and then
  // Multiply 1.5 gives 7, then 10.5, rounded to 10; the other way round it gives 6, then 9.
  int value = origin;
  for (const auto& pass : orderedPasses) value = pass.Execute(value);
  return value;
}

bool Calc::AddPass(const std::string& key, int priority, std::function<int(int)> op) {
  if (key.empty()) {
    engine::Log::Error("Pass key can not be null or empty. (Parameter 'key')");
    return false;
  }
  if (!op) {
    engine::Log::Error("Value cannot be null. (Parameter 'op')");
    return false;
  }
  PassInfo pass;
  pass.Key = key;
  pass.Priority = priority;
  pass.Mode = PassMode::Custom;
  pass.Operation = std::move(op);
  return UpsertPass(pass);
}

bool Calc::UpsertPass(const PassInfo& passInfo) {
  if (passInfo.Key.empty()) {
    engine::Log::Error("Pass key can not be null or empty. (Parameter 'passInfo')");
    return false;
  }
  // A key occurs at most once: the old pass goes out before the new one comes in, so a changed
  // priority moves it.
  if (auto it = passMap.find(passInfo.Key); it != passMap.end())
    orderedPasses.erase(orderedPasses.begin() + static_cast<std::ptrdiff_t>(it->second));
  orderedPasses.push_back(passInfo);
  std::sort(orderedPasses.begin(), orderedPasses.end(),
            [](const PassInfo& a, const PassInfo& b) { return ComparePass(a, b) < 0; });
  Reindex();
  return true;
}

void Calc::RemovePass(const std::string& key) {
  if (key.empty()) return;
  auto it = passMap.find(key);
  if (it == passMap.end()) return;
  orderedPasses.erase(orderedPasses.begin() + static_cast<std::ptrdiff_t>(it->second));
  Reindex();
}

void Calc::ClearPass() {
  orderedPasses.clear();
  passMap.clear();
}

// Keys in the list are unique, so no two passes tie and the unstable sort has only one possible
// order.
int Calc::ComparePass(const PassInfo& a, const PassInfo& b) {
  if (a.Priority != b.Priority) return a.Priority < b.Priority ? -1 : 1;
  // Ordinal: byte order of the UTF-8 keys, independent of locale.
  const int c = a.Key.compare(b.Key);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void Calc::Reindex() {
  passMap.clear();
  for (std::size_t i = 0; i < orderedPasses.size(); ++i) passMap[orderedPasses[i].Key] = i;
}

nlohmann::ordered_json Calc::ToJson() const {
  nlohmann::ordered_json passes = nlohmann::ordered_json::array();
  for (const auto& pass : orderedPasses) {
    nlohmann::ordered_json p;
    p["Key"] = pass.Key;
    p["Priority"] = pass.Priority;
    // Written as its number, so Multiply appears as 2; renumbering the modes changes the output.
    p["Mode"] = static_cast<int>(pass.Mode);
    p["AddValue"] = pass.AddValue;
    p["MultiplyValue"] = pass.MultiplyValue;
    p["OverrideValue"] = pass.OverrideValue;
    // A function cannot be saved; passes are re-created by the skills on load.
    p["Operation"] = nullptr;
    passes.push_back(std::move(p));
  }
  nlohmann::ordered_json out;
  out["Count"] = Count();
  out["Passes"] = std::move(passes);
  return out;
}

}  // namespace Quillmoor
