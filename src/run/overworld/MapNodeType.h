// What a node of the overworld map opens. UnInit marks a node the typing pass
// has not reached; a finished map holds none.
#pragma once
#include "framework/config/EnumNames.h"

namespace Game::Scene::OverWorld {

enum class MapNodeType : int {
  UnInit = 0,
  Start = 1,
  Fight = 2,
  Store = 3,
  Boss = 4,
  Event = 5,
  HardFight = 6,
  Fire = 7,
  Chest = 8,
  Lake = 9
};

}  // namespace Game::Scene::OverWorld

template <>
struct Quillmoor::EnumNames<Game::Scene::OverWorld::MapNodeType> {
  static const EnumNameTable<Game::Scene::OverWorld::MapNodeType>& Table() {
    using Game::Scene::OverWorld::MapNodeType;
    static const EnumNameTable<MapNodeType> table{
        {MapNodeType::UnInit, "UnInit"}, {MapNodeType::Start, "Start"},         {MapNodeType::Fight, "Fight"},
        {MapNodeType::Store, "Store"},   {MapNodeType::Boss, "Boss"},           {MapNodeType::Event, "Event"},
        {MapNodeType::HardFight, "HardFight"}, {MapNodeType::Fire, "Fire"},     {MapNodeType::Chest, "Chest"},
        {MapNodeType::Lake, "Lake"}};
    return table;
  }
};
