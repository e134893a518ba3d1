/*
 * Turns a parsed asset into a usage definition, giving none only when the asset is not an object.
 */
#include "cards/config/CardUsageSO.h"

namespace Game::Cards {

std::shared_ptr<CardUsageSO> CardUsageSO::Read(const Quillmoor::AssetFile& asset) {
  Quillmoor::AssetReader reader("CardUsageSO", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto so = std::make_shared<CardUsageSO>();
  so->name = asset.name;
  reader.Read("ShouldDescribe", so->ShouldDescribe);
  reader.Read("Name", so->Name);
  reader.Read("DescriptionFormat", so->DescriptionFormat);
  // The one key that is required here; without it the definition is still returned, with
  // ScriptObject left empty.
  if (reader.Require("ScriptObject")) reader.Read("ScriptObject", so->ScriptObject);
  if (const auto* attribute = reader.Take("Attribute")) {
    Quillmoor::AssetReader child = reader.Child("Attribute", *attribute);
    so->Attribute = CustomAttribute::Read(child);
  }
  // Done outside the block so that a usage without an "Attribute" key also knows its asset.
  so->Attribute.assetPath = asset.path;
  reader.ReportUnknownKeys();
  return so;
}

}  // namespace Game::Cards
