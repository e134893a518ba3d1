// The opponent characters; a battle names the one that presents it.
#pragma once
#include "framework/config/EnumNames.h"

namespace Game::Dialog {

// The values are written out, so a character added between two others does not renumber the rest.
// A new one also needs its row in the name table below.
enum class NPCType : int { Vashko = 0, Zombie = 10, Zombie_tietong = 11, Zombie_luzhang = 12, Elite = 13, Boss1 = 300 };

}  // namespace Game::Dialog

// Stands outside Game::Dialog because a specialization must be declared in a namespace that
// encloses its primary template.
template <>
struct Quillmoor::EnumNames<Game::Dialog::NPCType> {
  static const EnumNameTable<Game::Dialog::NPCType>& Table() {
    using Game::Dialog::NPCType;
    // Built on the first call and then shared, so the returned reference stays valid.
    static const EnumNameTable<NPCType> table{{NPCType::Vashko, "Vashko"},
                                              {NPCType::Zombie, "Zombie"},
                                              {NPCType::Zombie_tietong, "Zombie_tietong"},
                                              {NPCType::Zombie_luzhang, "Zombie_luzhang"},
                                              {NPCType::Elite, "Elite"},
                                              {NPCType::Boss1, "Boss1"}};
    return table;
  }
};
