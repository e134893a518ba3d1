/*
 * Holds the one table behind the synchronous centre's templates and registers its program-scope
 * reset.
 */
#include "framework/event/EventMgr.h"
#include "engine/ResetList.h"

namespace Quillmoor::Event {

ListenerTable& EventMgr::Table() {
  // Built on first use, so calls during static initialisation find it ready.
  static ListenerTable table;
  return table;
}

void EventMgr::Init() { Table().Reset(); }
void EventMgr::CleanAll() { Table().Clear(); }

// Every listener, on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { EventMgr::Init(); });

}  // namespace Quillmoor::Event
