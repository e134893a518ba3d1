#include "events/EventsSubsystem.h"

#include "engine/ClassRegistry.h"
#include "engine/Component.h"
#include "events/dialogue/NPCFigures.h"
#include "events/dialogue/TutorialEventRegister.h"

namespace Game::Dialog {

void RegisterSubsystem() {
  NPCFigures::RegisterTemplates();
  engine::ClassRegistry::Register<TutorialEventRegister, engine::Component>(TutorialEventRegister::ClassFullName);
}

}  // namespace Game::Dialog
