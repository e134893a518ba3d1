// The opponents' figures: one template per NPC kind ("NPC/Zombie", ...), built
// of coloured blocks, with an animator whose state "Hide" sinks the figure
// below the table in one second.
#pragma once

namespace Game::Dialog {

class NPCFigures {
 public:
  static constexpr float HideDepth = 5.0f;
  // Registers every figure template; once at start-up.
  static void RegisterTemplates();
};

}  // namespace Game::Dialog
