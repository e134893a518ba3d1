/*
 * Stores a layer count under its cap, then raises the change event: by default 120 becomes 99,
 * while -3 stays.
 */
#include "cards/buffs/CardBuff.h"

#include <algorithm>

namespace Game::Cards::Buff {

void CardBuff::SetLayer(int value) {
  const int old = layer_;
  layer_ = std::min(value, MaxLayer);
  onLayerChangeEvent_.Invoke(this, old, layer_);
}

}  // namespace Game::Cards::Buff
