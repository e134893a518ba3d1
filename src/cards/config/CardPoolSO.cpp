/*
 * Builds a card pool from a parsed asset, resolving card names through ConfigLoader and checking
 * the rarity weights. Faulty entries are reported and skipped one at a time, so a pool can come
 * back with fewer cards or weights than its asset lists.
 */
#include "cards/config/CardPoolSO.h"

#include "cards/config/ConfigLoader.h"

namespace Game::Cards {

std::shared_ptr<CardPoolSO> CardPoolSO::Read(const Quillmoor::AssetFile& asset) {
  Quillmoor::AssetReader reader("CardPoolSO", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto pool = std::make_shared<CardPoolSO>();
  pool->name = asset.name;
  if (reader.Require("accessType")) reader.ReadEnum("accessType", pool->accessType);
  std::vector<std::string> cardNames;
  reader.Read("cards", cardNames);
  // The reported index counts from zero: an unknown third name shows as "cards[2]". A name listed
  // twice puts its card in the pool twice.
  for (std::size_t i = 0; i < cardNames.size(); ++i) {
    if (auto config = ConfigLoader::FindCardAsset(cardNames[i]))
      pool->cards.push_back(std::move(config));
    else
      reader.ReportError("cards[" + std::to_string(i) + "]", "no CardConfig \"" + cardNames[i] + "\"");
  }
  if (const auto* weights = reader.Take("RarityWeight")) {
    if (!weights->is_object()) {
      reader.ReportError("RarityWeight", "expected an object of rarity -> weight");
    } else {
      for (auto it = weights->begin(); it != weights->end(); ++it) {
        const std::string key = "RarityWeight." + it.key();
        auto rarity = Quillmoor::ParseEnum<CardRarity>(it.key());
        // Parsing alone is not enough: the value must also be in the enum's name table.
        if (!rarity || !Quillmoor::EnumNames<CardRarity>::Table().IsDefined(*rarity)) {
          reader.ReportError(key, "\"" + it.key() + "\" is not a CardRarity");
        } else if (!it.value().is_number_integer() || it.value().get<long long>() < 0) {
          // A weight of 2.5 fails the integer test and -1 the range test, while 0 is accepted.
          reader.ReportError(key, "expected a weight of 0 or more, found " + it.value().dump());
        } else if (!pool->RarityWeight.TryAdd(*rarity, it.value().get<int>())) {
          // The weight filed first for the rarity stays.
          reader.ReportError(key, "repeats a rarity");
        }
      }
    }
  }
  reader.ReportUnknownKeys();
  return pool;
}

}  // namespace Game::Cards
