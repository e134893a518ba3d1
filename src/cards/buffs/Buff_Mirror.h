// The mirror's armour lasts one action phase: the card's armour is wiped when
// the phase ends, and this marker leaves with it.
#pragma once
#include "cards/buffs/ArmourMarkerBuff.h"

namespace Game::Cards::Buff {

class Buff_Mirror : public ArmourMarkerBuff {};

}  // namespace Game::Cards::Buff
