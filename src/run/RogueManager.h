// The run manager: the run's player, map and save. A scene singleton of the game
// scene; its registration is dropped before every scene load so that the next
// scene's manager registers itself.
#pragma once
#include "framework/BaseMonoManager.h"

namespace Game::Rogue {

class RogueManager : public Quillmoor::BaseMonoManager<RogueManager> {};

}  // namespace Game::Rogue
