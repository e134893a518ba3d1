/*
 * Reads a skill or buff definition and maps its script name to a registered class. Read does not
 * check that the class exists; SkillType does so at each call, and ConfigLoader drops a definition
 * for which it answers empty.
 */
#include "cards/config/CardSkillSO.h"

#include "engine/ClassRegistry.h"
#include "engine/Resources.h"

namespace Game::Cards {

std::string CardSkillSO::SkillType() const {
  if (ScriptObject.empty()) return "";
  // With IsBuff set, "Buff_Power" becomes "Game.Cards.Buff.Buff_Power"; a wrong flag therefore
  // looks in the wrong namespace.
  std::string fullName = (IsBuff ? BuffNamespace : SkillNamespace) + ScriptObject;
  return engine::ClassRegistry::Exists(fullName) ? fullName : "";
}

std::shared_ptr<CardSkillSO> CardSkillSO::Read(const Quillmoor::AssetFile& asset) {
  Quillmoor::AssetReader reader("CardSkillSO", asset.path, asset.json);
  if (!reader.IsObject()) return nullptr;
  auto so = std::make_shared<CardSkillSO>();
  so->name = asset.name;
  reader.Read("SkillName", so->SkillName);
  reader.Read("SkillDescriptionFormat", so->SkillDescriptionFormat);
  reader.Read("ScriptObject", so->ScriptObject);
  reader.Read("Priority", so->Priority);
  reader.Read("IsMergeable", so->IsMergeable);
  reader.Read("IsTagable", so->IsTagable);
  reader.Read("IsBuff", so->IsBuff);
  reader.Read("ShouldHideInfo", so->ShouldHideInfo);
  reader.Read("ShouldHideIcon", so->ShouldHideIcon);
  // An empty path is not reported. A path that leads nowhere is, but it stays in Icon and the
  // definition is still returned.
  if (reader.Read("Icon", so->Icon) && !so->Icon.empty() && !engine::Resources::Exists(so->Icon))
    reader.ReportError("Icon", "no asset \"" + so->Icon + "\"");
  if (const auto* attribute = reader.Take("Attribute")) {
    Quillmoor::AssetReader child = reader.Child("Attribute", *attribute);
    so->Attribute = CustomAttribute::Read(child);
  }
  // Set after the block above, which replaces the whole Attribute and would overwrite a path
  // stored earlier.
  so->Attribute.assetPath = asset.path;
  reader.ReportUnknownKeys();
  return so;
}

}  // namespace Game::Cards
