/*
 * Passes start-up registration on to the figure templates, the class registry and the run service,
 * in that order, and keeps no state of its own.
 */
#include "events/EventsSubsystem.h"

#include "engine/ClassRegistry.h"
#include "engine/Component.h"
#include "events/dialogue/NPCFigures.h"
#include "events/dialogue/TutorialEventRegister.h"
#include "events/gameevent/RogueEventRun.h"

namespace Game::Dialog {

void RegisterSubsystem() {
  NPCFigures::RegisterTemplates();
  engine::ClassRegistry::Register<TutorialEventRegister, engine::Component>(TutorialEventRegister::ClassFullName);
  Game::GameEvent::RogueEventRun::RegisterService();
}

}  // namespace Game::Dialog
