/*
 * Supplies the table that gives each in-game scene its printed name; a new enumerator needs its
 * pair here too.
 */
#include "framework/scene/SceneType.h"

using Game::Scene::SceneType;

const Quillmoor::EnumNameTable<SceneType>& Quillmoor::EnumNames<SceneType>::Table() {
  // Built on the first call, so code that runs during another file's static initialisation can
  // already use it.
  static const EnumNameTable<SceneType> table{{SceneType::Battle, "Battle"},   {SceneType::OverWorld, "OverWorld"},
                                              {SceneType::CardOption, "CardOption"}, {SceneType::Store, "Store"},
                                              {SceneType::Fire, "Fire"},       {SceneType::CardCopy, "CardCopy"},
                                              {SceneType::Chest, "Chest"},     {SceneType::Merge, "Merge"},
                                              {SceneType::Lake, "Lake"},       {SceneType::Start, "Start"}};
  return table;
}
