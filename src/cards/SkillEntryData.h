// One saved skill or buff of a card: the skill asset's name, its stacked layers
// (1 for a skill) and whether it passes on when the card is merged.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Game::Cards {

class SkillEntryData {
 public:
  std::string soName;
  int layer = 0;
  bool isMergeable = false;

  SkillEntryData() = default;
  SkillEntryData(std::string soName, int layer, bool isMergeable)
      : soName(std::move(soName)), layer(layer), isMergeable(isMergeable) {}

  bool operator==(const SkillEntryData&) const = default;

  nlohmann::ordered_json ToJson() const;
  // Throws nlohmann::json::exception on a member of the wrong type.
  static SkillEntryData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Game::Cards
