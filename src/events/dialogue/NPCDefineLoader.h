// The NPC definitions by opponent kind, read once after the first scene has
// loaded from every asset under "NPCDefine/"; of two assets of one kind the
// first (in path order) stays.
#pragma once
#include <map>
#include <memory>

#include "battle/NPCType.h"
#include "events/dialogue/NPCDefineSO.h"

namespace Game::Dialog {

class NPCDefineLoader {
 public:
  static constexpr const char* DataPath = "NPCDefine/";

  static void Init();
  // Loads the registry first when it is missing; none (logged) for a kind
  // without a definition.
  static const NPCDefineSO* GetData(NPCType type);
  static void Clear() { dic_.reset(); }
  static bool IsLoaded() { return dic_ != nullptr; }

 private:
  static std::unique_ptr<std::map<NPCType, std::shared_ptr<const NPCDefineSO>>> dic_;
};

}  // namespace Game::Dialog
