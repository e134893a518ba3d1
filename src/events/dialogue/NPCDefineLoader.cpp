#include "events/dialogue/NPCDefineLoader.h"

namespace Game::Dialog {

// The opponents and their dialogue come with the events and dialogue work; until
// then there are no NPC definitions to read.
void NPCDefineLoader::Init() {}

}  // namespace Game::Dialog
