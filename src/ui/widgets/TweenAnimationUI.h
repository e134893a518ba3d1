// An animation hook for a card being deleted from a list; it plays nothing.
#pragma once
#include "engine/Behaviour.h"

namespace Game::UI {

class TweenAnimationUI : public engine::Behaviour {
 public:
  template <class Data>
  void PlayCardDeleteAnimation(const Data&) {}
};

}  // namespace Game::UI
