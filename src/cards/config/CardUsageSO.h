// The authored definition of how a card acts when played from the hand: its
// rules text, the usage class to create and its tuning values. Creature cards
// share the placement usage; each skill card has its own.
#pragma once
#include <memory>
#include <string>

#include "cards/CustomAttribute.h"
#include "framework/config/AssetReader.h"

namespace Game::Cards {

class CardUsageSO {
 public:
  static constexpr const char* UsageNamespace = "Game.Cards.Usage.";

  std::string name = "New CardUsageSO";  // the asset name
  bool ShouldDescribe = true;
  std::string Name;
  std::string DescriptionFormat;
  std::string ScriptObject;  // the usage class name under Game.Cards.Usage.
  CustomAttribute Attribute;

  // None (reported) when the asset is not an object.
  static std::shared_ptr<CardUsageSO> Read(const Quillmoor::AssetFile& asset);
};

}  // namespace Game::Cards
