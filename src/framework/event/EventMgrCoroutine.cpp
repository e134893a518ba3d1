/*
 * Holds the frame-stepped centre's own table, so clearing the synchronous centre leaves these
 * listeners registered.
 */
#include "framework/event/EventMgrCoroutine.h"
#include "engine/ResetList.h"

namespace Quillmoor::Event {

ListenerTable& EventMgrCoroutine::Table() {
  static ListenerTable table;
  return table;
}

// Init also restarts the registration count, which CleanAll leaves running.
void EventMgrCoroutine::Init() { Table().Reset(); }
void EventMgrCoroutine::CleanAll() { Table().Clear(); }

// Every listener, on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { EventMgrCoroutine::Init(); });

}  // namespace Quillmoor::Event
