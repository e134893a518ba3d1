/*
 * Ties each item logic class to the text name by which item assets ask for it. One helper puts the
 * common prefix before a short name and enters the class in the engine's registry under the
 * ItemLogic base; the public function calls it once per class. Adding an item later looks its
 * asset's script name up among these entries, so registration has to come before the first item is
 * gained or restored.
 */
#include "items/ItemClassRegistration.h"

#include <string>

#include "engine/ClassRegistry.h"
#include "items/logic/Item_Baguette.h"
#include "items/logic/Item_Bomb.h"
#include "items/logic/Item_BottledSun.h"
#include "items/logic/Item_BrokenPushcart.h"
#include "items/logic/Item_BurningBlood.h"
#include "items/logic/Item_Candy.h"
#include "items/logic/Item_CharonsAshes.h"
#include "items/logic/Item_Chromosome.h"
#include "items/logic/Item_Cola.h"
#include "items/logic/Item_CompoundX.h"
#include "items/logic/Item_CoralRemains.h"
#include "items/logic/Item_Death3000.h"
#include "items/logic/Item_Doll.h"
#include "items/logic/Item_FirePea.h"
#include "items/logic/Item_FirstAidKit.h"
#include "items/logic/Item_FragilePact.h"
#include "items/logic/Item_FrostShard.h"
#include "items/logic/Item_GhostHand.h"
#include "items/logic/Item_HeFeiShui.h"
#include "items/logic/Item_HybridSeed.h"
#include "items/logic/Item_Impurity.h"
#include "items/logic/Item_Kettle.h"
#include "items/logic/Item_LeafGreenHeart.h"
#include "items/logic/Item_MemoryStick.h"
#include "items/logic/Item_Mouse.h"
#include "items/logic/Item_NewLeaf.h"
#include "items/logic/Item_PeaceFlag.h"
#include "items/logic/Item_Pill.h"
#include "items/logic/Item_Poop.h"
#include "items/logic/Item_PoopChocolate.h"
#include "items/logic/Item_PowerBank.h"
#include "items/logic/Item_QuanJiaFu.h"
#include "items/logic/Item_Scallion.h"
#include "items/logic/Item_Scissor.h"
#include "items/logic/Item_ShatteredCore.h"
#include "items/logic/Item_ShatteredGlass.h"
#include "items/logic/Item_SmallRoundShield.h"
#include "items/logic/Item_SnakeRing.h"
#include "items/logic/Item_Socks.h"
#include "items/logic/Item_SolarPanel.h"
#include "items/logic/Item_Sunglasses.h"
#include "items/logic/Item_Symbiote.h"
#include "items/logic/Item_ToiletPaper.h"
#include "items/logic/Item_Tombstone.h"
#include "items/logic/Item_ToxicIce.h"
#include "items/logic/Item_TransportTruck.h"
#include "items/logic/Item_UsurySunDebt.h"
#include "items/logic/Item_VerdantBlessing.h"
#include "items/logic/Item_Wire.h"
#include "items/logic/Item_WitherContract.h"

namespace Game::ITEM {

namespace {

// T must derive from ItemLogic, since that is the base it is registered under. The short name is
// not derived from T, so the compiler cannot notice when the two disagree.
template <class T>
void Add(const char* name) {
  // The prefix is turned into a std::string first because two plain C strings cannot be joined
  // with +. "Item_Scallion" becomes "Game.ITEM.Logic.Item_Scallion".
  engine::ClassRegistry::Register<T, ItemLogic>(std::string(ItemLogic::ClassPrefix) + name);
}

}  // namespace

// A new item needs its header included above and a line here. Without the line everything still
// compiles, but the item's logic class is unknown and ItemManager::AddItem returns null for it.
// The includes are alphabetical and these lines are not, so compare the two lists by name, not by
// position.
void RegisterItemClasses() {
  Add<Logic::Item_Scallion>("Item_Scallion");
  Add<Logic::Item_CharonsAshes>("Item_CharonsAshes");
  Add<Logic::Item_BottledSun>("Item_BottledSun");
  Add<Logic::Item_SolarPanel>("Item_SolarPanel");
  Add<Logic::Item_GhostHand>("Item_GhostHand");
  Add<Logic::Item_BurningBlood>("Item_BurningBlood");
  Add<Logic::Item_SnakeRing>("Item_SnakeRing");
  Add<Logic::Item_ShatteredCore>("Item_ShatteredCore");
  Add<Logic::Item_LeafGreenHeart>("Item_LeafGreenHeart");
  Add<Logic::Item_NewLeaf>("Item_NewLeaf");
  Add<Logic::Item_FragilePact>("Item_FragilePact");
  Add<Logic::Item_VerdantBlessing>("Item_VerdantBlessing");
  Add<Logic::Item_Cola>("Item_Cola");
  Add<Logic::Item_HeFeiShui>("Item_HeFeiShui");
  Add<Logic::Item_Wire>("Item_Wire");
  Add<Logic::Item_Pill>("Item_Pill");
  Add<Logic::Item_Poop>("Item_Poop");
  Add<Logic::Item_Sunglasses>("Item_Sunglasses");
  Add<Logic::Item_ToiletPaper>("Item_ToiletPaper");
  Add<Logic::Item_Symbiote>("Item_Symbiote");
  Add<Logic::Item_FirstAidKit>("Item_FirstAidKit");
  Add<Logic::Item_Kettle>("Item_Kettle");
  Add<Logic::Item_CoralRemains>("Item_CoralRemains");
  Add<Logic::Item_PowerBank>("Item_PowerBank");
  Add<Logic::Item_TransportTruck>("Item_TransportTruck");
  // A separate class from Item_Poop, although its name begins with the same letters; each needs
  // its own entry under its full name.
  Add<Logic::Item_PoopChocolate>("Item_PoopChocolate");
  Add<Logic::Item_SmallRoundShield>("Item_SmallRoundShield");
  Add<Logic::Item_UsurySunDebt>("Item_UsurySunDebt");
  Add<Logic::Item_WitherContract>("Item_WitherContract");
  Add<Logic::Item_ShatteredGlass>("Item_ShatteredGlass");
  Add<Logic::Item_Baguette>("Item_Baguette");
  Add<Logic::Item_FirePea>("Item_FirePea");
  Add<Logic::Item_Doll>("Item_Doll");
  Add<Logic::Item_Socks>("Item_Socks");
  Add<Logic::Item_Candy>("Item_Candy");
  Add<Logic::Item_BrokenPushcart>("Item_BrokenPushcart");
  Add<Logic::Item_PeaceFlag>("Item_PeaceFlag");
  Add<Logic::Item_Mouse>("Item_Mouse");
  Add<Logic::Item_Bomb>("Item_Bomb");
  Add<Logic::Item_Tombstone>("Item_Tombstone");
  Add<Logic::Item_HybridSeed>("Item_HybridSeed");
  Add<Logic::Item_Chromosome>("Item_Chromosome");
  Add<Logic::Item_CompoundX>("Item_CompoundX");
  Add<Logic::Item_Death3000>("Item_Death3000");
  Add<Logic::Item_MemoryStick>("Item_MemoryStick");
  Add<Logic::Item_FrostShard>("Item_FrostShard");
  Add<Logic::Item_ToxicIce>("Item_ToxicIce");
  Add<Logic::Item_Impurity>("Item_Impurity");
  Add<Logic::Item_QuanJiaFu>("Item_QuanJiaFu");
  // Renaming a class means changing both halves of its line, and also the script name in the item
  // asset, which is plain text and does not follow a rename in the code.
  Add<Logic::Item_Scissor>("Item_Scissor");
}

}  // namespace Game::ITEM
