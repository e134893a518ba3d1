// The buff behind the asset "Ice". For now it carries only what every buff
// has (layers, the change event, the harmful flag); its own rules come with
// the buffs that act on hits, turns and attacks.
#pragma once
#include "cards/buffs/CardBuff.h"

namespace Game::Cards::Buff {

class Buff_Ice : public CardBuff {};

}  // namespace Game::Cards::Buff
