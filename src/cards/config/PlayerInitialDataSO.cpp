/*
 * Reads the starting player from an asset file, checking cards and items against ConfigLoader as
 * it goes. A missing or non-object asset gives none, while a bad entry inside a readable one is
 * only reported and the rest still loads.
 */
#include "cards/config/PlayerInitialDataSO.h"

#include "cards/config/ConfigLoader.h"

namespace Game::Cards {

std::optional<PlayerInitialDataSO> PlayerInitialDataSO::Load(const std::string& resourcePath) {
  auto asset = Quillmoor::LoadAssetFile("PlayerInitialDataSO", resourcePath);
  if (!asset) return std::nullopt;
  Quillmoor::AssetReader reader("PlayerInitialDataSO", asset->path, asset->json);
  if (!reader.IsObject()) return std::nullopt;
  PlayerInitialDataSO data;
  data.name = asset->name;
  // The warning does not reject the value: a health of 0 is reported and kept.
  if (reader.Read("health", data.health) && data.health <= 0) reader.ReportWarning("health", "a health of 0 or below");
  if (reader.Read("maxHealth", data.maxHealth) && data.maxHealth <= 0)
    reader.ReportWarning("maxHealth", "a maximum health of 0 or below");
  reader.Read("money", data.money);
  std::vector<CardType> cards;
  reader.ReadEnumList("initialCardGroups", cards);
  // Before the card load CardConfigsDic is none, so each listed card is reported and dropped.
  // Repeated types stay, which is how a deck holds several copies.
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (ConfigLoader::CardConfigsDic && ConfigLoader::CardConfigsDic->ContainsKey(cards[i]))
      data.initialCardGroups.push_back(cards[i]);
    else
      reader.ReportError("initialCardGroups[" + std::to_string(i) + "]",
                         "card type " + Quillmoor::EnumToString(cards[i]) + " has no CardConfig");
  }
  // Tests the filtered list, so a deck whose entries were all rejected warns too.
  if (data.initialCardGroups.empty()) reader.ReportWarning("initialCardGroups", "the starting deck is empty");
  std::vector<std::string> items;
  reader.Read("initialItemGroups", items);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (auto item = ConfigLoader::FindItemAsset(items[i]))
      data.initialItemGroups.push_back(std::move(item));
    else
      reader.ReportError("initialItemGroups[" + std::to_string(i) + "]", "no item asset \"" + items[i] + "\"");
  }
  reader.ReportUnknownKeys();
  return data;
}

}  // namespace Game::Cards
