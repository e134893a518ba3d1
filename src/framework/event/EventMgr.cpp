#include "framework/event/EventMgr.h"

namespace Quillmoor::Event {

ListenerTable& EventMgr::Table() {
  static ListenerTable table;
  return table;
}

void EventMgr::Init() { Table().Reset(); }
void EventMgr::CleanAll() { Table().Clear(); }

}  // namespace Quillmoor::Event
