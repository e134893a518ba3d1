// The NPC definitions by opponent kind, read once after the first scene has
// loaded from every asset under "NPCDefine/".
#pragma once

namespace Game::Dialog {

class NPCDefineLoader {
 public:
  static void Init();
};

}  // namespace Game::Dialog
