/*
 * Builds the tag table from one JSON asset, reading each entry through a child reader of its own,
 * so an entry that yields no setting is left out while the rest still load.
 */
#include "framework/config/StrColorSettingSO.h"

namespace Quillmoor {

std::optional<StrColorSettingSO> StrColorSettingSO::Load(const std::string& resourcePath) {
  auto asset = LoadAssetFile("StrColorSettingSO", resourcePath);
  if (!asset) return std::nullopt;
  AssetReader reader("StrColorSettingSO", asset->path, asset->json);
  if (!reader.IsObject()) return std::nullopt;
  StrColorSettingSO setting;
  setting.name = asset->name;
  if (const auto* table = reader.Take("replaceColorDic")) {
    // A value of the wrong type is reported but does not fail the load: the caller gets a setting
    // with an empty table.
    if (!table->is_object()) {
      reader.ReportError("replaceColorDic", "expected an object of tag word -> setting");
    } else {
      for (auto it = table->begin(); it != table->end(); ++it) {
        AssetReader entry = reader.Child("replaceColorDic." + it.key(), it.value());
        if (auto rich = RichTextSetting::Read(entry)) setting.replaceColorDic.TryAdd(it.key(), std::move(*rich));
      }
    }
  }
  reader.ReportUnknownKeys();
  return setting;
}

}  // namespace Quillmoor
