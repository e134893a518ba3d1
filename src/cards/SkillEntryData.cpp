/*
 * Converts a saved skill entry to and from JSON, where absent members keep their defaults, so {}
 * loads as no name, layer 0 and not mergeable.
 */
#include "cards/SkillEntryData.h"

namespace Game::Cards {

nlohmann::ordered_json SkillEntryData::ToJson() const {
  nlohmann::ordered_json json;
  json["soName"] = soName;
  json["layer"] = layer;
  json["isMergeable"] = isMergeable;
  return json;
}

SkillEntryData SkillEntryData::FromJson(const nlohmann::ordered_json& json) {
  SkillEntryData entry;
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "a skill entry must be an object", &json);
  // Only the name may be null; a null layer or isMergeable makes get throw.
  if (auto it = json.find("soName"); it != json.end() && !it->is_null()) entry.soName = it->get<std::string>();
  if (auto it = json.find("layer"); it != json.end()) entry.layer = it->get<int>();
  if (auto it = json.find("isMergeable"); it != json.end()) entry.isMergeable = it->get<bool>();
  return entry;
}

}  // namespace Game::Cards
