// The authored definition of one skill or buff: its texts, priority, flags, icon
// and tuning values, and the name of the class that runs it. Assets loaded by the
// registry are prototypes; each card works on its own copy.
#pragma once
#include <memory>
#include <string>

#include "cards/CustomAttribute.h"
#include "framework/config/AssetReader.h"

namespace Game::Cards {

class CardSkillSO {
 public:
  static constexpr const char* SkillNamespace = "Game.Cards.Skill.";
  static constexpr const char* BuffNamespace = "Game.Cards.Buff.";

  std::string name = "new CardSkillSO";  // the asset name, the registry key
  std::string SkillName;
  std::string SkillDescriptionFormat;
  std::string ScriptObject;  // the class name of the skill or buff
  int Priority = 0;
  bool IsMergeable = false;
  bool IsTagable = false;
  bool IsBuff = false;
  bool ShouldHideInfo = false;
  bool ShouldHideIcon = false;
  std::string Icon;  // resource path of the icon sprite; empty for none
  CustomAttribute Attribute;

  bool ShowIcon() const { return !ShouldHideIcon; }
  // The full name of the registered class the asset stands for ("Game.Cards.Buff."
  // or "Game.Cards.Skill." plus the script name), or empty when there is none.
  std::string SkillType() const;

  // None (reported) when the asset is not an object.
  static std::shared_ptr<CardSkillSO> Read(const Quillmoor::AssetFile& asset);
};

}  // namespace Game::Cards
