#include "items/ItemClassRegistration.h"

#include <string>

#include "engine/ClassRegistry.h"
#include "items/logic/Item_Chromosome.h"
#include "items/logic/Item_CompoundX.h"
#include "items/logic/Item_CoralRemains.h"
#include "items/logic/Item_Doll.h"
#include "items/logic/Item_FragilePact.h"
#include "items/logic/Item_HeFeiShui.h"
#include "items/logic/Item_LeafGreenHeart.h"
#include "items/logic/Item_NewLeaf.h"
#include "items/logic/Item_PoopChocolate.h"
#include "items/logic/Item_QuanJiaFu.h"
#include "items/logic/Item_Sunglasses.h"
#include "items/logic/Item_Symbiote.h"
#include "items/logic/Item_VerdantBlessing.h"
#include "items/logic/Item_Wire.h"

namespace Game::ITEM {

namespace {

template <class T>
void Add(const char* name) {
  engine::ClassRegistry::Register<T, ItemLogic>(std::string(ItemLogic::ClassPrefix) + name);
}

}  // namespace

void RegisterItemClasses() {
  Add<Logic::Item_LeafGreenHeart>("Item_LeafGreenHeart");
  Add<Logic::Item_NewLeaf>("Item_NewLeaf");
  Add<Logic::Item_FragilePact>("Item_FragilePact");
  Add<Logic::Item_VerdantBlessing>("Item_VerdantBlessing");
  Add<Logic::Item_HeFeiShui>("Item_HeFeiShui");
  Add<Logic::Item_Wire>("Item_Wire");
  Add<Logic::Item_Sunglasses>("Item_Sunglasses");
  Add<Logic::Item_Symbiote>("Item_Symbiote");
  Add<Logic::Item_CoralRemains>("Item_CoralRemains");
  Add<Logic::Item_PoopChocolate>("Item_PoopChocolate");
  Add<Logic::Item_Doll>("Item_Doll");
  Add<Logic::Item_Chromosome>("Item_Chromosome");
  Add<Logic::Item_CompoundX>("Item_CompoundX");
  Add<Logic::Item_QuanJiaFu>("Item_QuanJiaFu");
}

}  // namespace Game::ITEM
