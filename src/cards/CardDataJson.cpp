// The save form of CardData, kept apart from the record's rules.
#include <algorithm>
#include <string>

#include "cards/CardData.h"
#include "engine/Log.h"
#include "engine/render/PngHeader.h"
#include "framework/save/Base64.h"

namespace Game::Cards {
namespace {

using Json = nlohmann::ordered_json;

template <class E>
E ReadEnumValue(const Json& json) {
  // Saves hold the integers; a name is read too, as hand-edited files may have one.
  if (json.is_string()) {
    if (auto parsed = Quillmoor::ParseEnum<E>(json.get<std::string>())) return *parsed;
    throw Json::type_error::create(302, "\"" + json.get<std::string>() + "\" is not an enumeration value", &json);
  }
  return static_cast<E>(json.get<int>());
}

template <class Apply>
void IfPresent(const Json& json, const char* key, Apply apply) {
  auto it = json.find(key);
  if (it != json.end() && !it->is_null()) apply(*it);
}

// The painted picture as stored, or none after a warning when it is not a PNG
// of a sensible size; a save someone edited must not make the game decode a
// gigantic or broken image.
std::optional<std::vector<uint8_t>> ReadCustomArt(const Json& json, const std::string& cardName) {
  auto drop = [&](const std::string& reason) -> std::optional<std::vector<uint8_t>> {
    engine::Log::Warning("[CardData] Custom art of " + cardName + " dropped: " + reason);
    return std::nullopt;
  };
  const std::string& text = json.get_ref<const std::string&>();
  if (text.size() / 4 * 3 > CardData::MaxCustomArtBytes) return drop("larger than the limit");
  auto bytes = Quillmoor::Base64::Decode(text);
  if (!bytes) return drop("not Base64");
  if (bytes->empty()) return bytes;
  // The same bounds as every other way a picture enters a record.
  if (const std::string problem = CardData::CustomArtProblem(*bytes); !problem.empty()) return drop(problem);
  return bytes;
}

}  // namespace

Json CardData::ToJson() const {
  // The record's own passes, laid on a scratch record from the entries alone:
  // whatever card objects over this record are alive adds nothing to the file.
  CardData own;
  own.IsEnemy = IsEnemy;
  own.CardType = CardType;
  own.CardClass = CardClass;
  own.SkillEntries = SkillEntries;
  own.RestoreRecordPasses();
  const auto figure = [](const Calculator& calculator, int base) { return std::max(0, calculator.GetResult(base)); };
  Json json;
  json["IsEnemy"] = IsEnemy;
  json["CardName"] = CardName;
  json["CardType"] = static_cast<int>(CardType);
  json["CardRarity"] = static_cast<int>(CardRarity);
  json["CardClass"] = static_cast<int>(CardClass);
  json["SunCost"] = SunCost;
  json["ActualDamage"] = ActualDamage;
  json["ActualAttackMultiplier"] = ActualAttackMultiplier;
  json["MaxHealth"] = MaxHealth;
  json["ActualAttackRange"] = ActualAttackRange;
  json["MustAttackEven0Damage"] = MustAttackEven0Damage;
  json["IsLakeSkilled"] = IsLakeSkilled;
  json["IsFireUpgraded"] = IsFireUpgraded;
  Json grids = Json::array();
  for (auto grid : plantableGridTypList) grids.push_back(static_cast<int>(grid));
  json["plantableGridTypList"] = std::move(grids);
  Json entries = Json::array();
  for (const auto& entry : SkillEntries) entries.push_back(entry.ToJson());
  json["SkillEntries"] = std::move(entries);
  json["CustomArtPngData"] = CustomArtPngData ? Json(Quillmoor::Base64::Encode(*CustomArtPngData)) : Json(nullptr);
  json["AttackDamageCalculator"] = own.attackDamageCalculator.ToJson();
  json["AttackMultiplierCalculator"] = own.attackMultiplierCalculator.ToJson();
  json["AttackRangeCalculator"] = own.attackRangeCalculator.ToJson();
  json["AttackDamage"] = figure(own.attackDamageCalculator, ActualDamage);
  json["AttackMultiplier"] = figure(own.attackMultiplierCalculator, ActualAttackMultiplier);
  json["Health"] = Health();
  json["Defence"] = Defence();
  json["AttackRange"] = figure(own.attackRangeCalculator, ActualAttackRange);
  json["HasCustomArt"] = HasCustomArt();
  return json;
}

CardData CardData::FromJson(const Json& json) {
  if (!json.is_object()) throw Json::type_error::create(302, "a card record must be an object", &json);
  CardData data;
  IfPresent(json, "IsEnemy", [&](const Json& v) { data.IsEnemy = v.get<bool>(); });
  IfPresent(json, "CardName", [&](const Json& v) { data.CardName = v.get<std::string>(); });
  IfPresent(json, "CardType", [&](const Json& v) { data.CardType = ReadEnumValue<Game::Cards::CardType>(v); });
  IfPresent(json, "CardRarity", [&](const Json& v) { data.CardRarity = ReadEnumValue<Game::Cards::CardRarity>(v); });
  IfPresent(json, "CardClass", [&](const Json& v) { data.CardClass = ReadEnumValue<Game::Cards::CardClass>(v); });
  IfPresent(json, "SunCost", [&](const Json& v) { data.SunCost = v.get<int>(); });
  IfPresent(json, "ActualDamage", [&](const Json& v) { data.ActualDamage = v.get<int>(); });
  IfPresent(json, "ActualAttackMultiplier", [&](const Json& v) { data.ActualAttackMultiplier = v.get<int>(); });
  IfPresent(json, "MaxHealth", [&](const Json& v) { data.MaxHealth = v.get<int>(); });
  IfPresent(json, "ActualAttackRange", [&](const Json& v) { data.ActualAttackRange = v.get<int>(); });
  IfPresent(json, "MustAttackEven0Damage", [&](const Json& v) { data.MustAttackEven0Damage = v.get<bool>(); });
  IfPresent(json, "IsLakeSkilled", [&](const Json& v) { data.IsLakeSkilled = v.get<bool>(); });
  IfPresent(json, "IsFireUpgraded", [&](const Json& v) { data.IsFireUpgraded = v.get<bool>(); });
  IfPresent(json, "plantableGridTypList", [&](const Json& v) {
    for (const auto& grid : v.get_ref<const Json::array_t&>())
      data.plantableGridTypList.push_back(ReadEnumValue<Game::Cards::GridType>(grid));
  });
  IfPresent(json, "SkillEntries", [&](const Json& v) {
    for (const auto& entry : v.get_ref<const Json::array_t&>()) data.SkillEntries.push_back(SkillEntryData::FromJson(entry));
  });
  IfPresent(json, "CustomArtPngData",
                         [&](const Json& v) { data.CustomArtPngData = ReadCustomArt(v, data.CardName); });
  // Through the setters, after the fields, so the maximum and the side are known.
  IfPresent(json, "Health", [&](const Json& v) { data.SetHealth(v.get<int>()); });
  IfPresent(json, "Defence", [&](const Json& v) { data.SetDefence(v.get<int>()); });
  data.RestoreRecordPasses();
  return data;
}

}  // namespace Game::Cards
