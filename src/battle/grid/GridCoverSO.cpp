/*
 * Reads the cover table from its JSON asset into a map keyed by cover kind.
 */
#include "battle/grid/GridCoverSO.h"

#include "framework/config/AssetReader.h"

namespace Game::Scene::Battle {

std::shared_ptr<GridCoverSO> GridCoverSO::Load(const std::string& resourcePath) {
  auto asset = Quillmoor::LoadAssetFile("GridCoverSO", resourcePath);
  if (!asset) return nullptr;
  Quillmoor::AssetReader reader("GridCoverSO", asset->path, asset->json);
  if (!reader.IsObject()) return nullptr;
  auto so = std::make_shared<GridCoverSO>();
  so->name = asset->name;
  if (const auto* table = reader.Take("gridCovers")) {
    // A table of the wrong type is reported, and the asset is still returned with an empty map.
    if (!table->is_object()) {
      reader.ReportError("gridCovers", "expected an object of cover type -> cover");
    } else {
      for (auto it = table->begin(); it != table->end(); ++it) {
        const std::string key = "gridCovers." + it.key();
        GridCover cover;
        // The key is wrapped as a JSON value for the enum converter; a name it rejects costs this
        // entry only.
        if (!reader.ConvertEnum(key, nlohmann::ordered_json(it.key()), cover.Type)) continue;
        Quillmoor::AssetReader entry = reader.Child(key, it.value());
        if (!entry.IsObject()) continue;
        entry.Read("Name", cover.Name);
        entry.Read("Description", cover.Description);
        entry.Read("sprite", cover.spritePath);
        entry.ReportUnknownKeys();
        // If the picture does not load, the cover keeps its texts and has a null sprite.
        if (!cover.spritePath.empty())
          if (auto texture = engine::Texture::Load(cover.spritePath)) cover.sprite = engine::Sprite::Create(texture);
        so->gridCovers[cover.Type] = std::move(cover);
      }
    }
  }
  reader.ReportUnknownKeys();
  return so;
}

}  // namespace Game::Scene::Battle
