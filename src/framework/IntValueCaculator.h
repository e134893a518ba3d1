// Card stats (damage, attack multiplier, range) are never changed in place:
// skills and buffs register named passes on a calculator and every read folds the
// stored base value through them, so removing a modifier is removing its key.
// The outer class is only the container of the calculator and its records.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quillmoor {

class IntValueCaculator {
 public:
  class IntValueCaculater {
   public:
    enum class PassMode { Custom = 0, Add = 1, Multiply = 2, Override = 3 };

    struct PassInfo {
      std::string Key;
      int Priority = 0;
      PassMode Mode = PassMode::Custom;
      int AddValue = 0;
      float MultiplyValue = 1.0f;
      int OverrideValue = 0;
      std::function<int(int)> Operation;

      int Execute(int value) const;
    };

    int Count() const { return static_cast<int>(orderedPasses.size()); }
    const std::vector<PassInfo>& Passes() const { return orderedPasses; }

    int GetResult(int origin) const;

    // A bad key or a missing operation is logged and the pass is not added; the
    // caller's skill keeps running rather than aborting the action phase.
    bool AddPass(const std::string& key, int priority, std::function<int(int)> op);
    bool UpsertPass(const PassInfo& passInfo);
    void RemovePass(const std::string& key);
    void ClearPass();

    static int ComparePass(const PassInfo& a, const PassInfo& b);

    // {"Count": n, "Passes": [...]} as the card record writes it; never read back.
    nlohmann::ordered_json ToJson() const;

   private:
    std::vector<PassInfo> orderedPasses;
    std::unordered_map<std::string, std::size_t> passMap;  // key -> index in orderedPasses

    void Reindex();
  };
};

}  // namespace Quillmoor
