#include "framework/event/EventMgrCoroutine.h"

namespace Quillmoor::Event {

ListenerTable& EventMgrCoroutine::Table() {
  static ListenerTable table;
  return table;
}

void EventMgrCoroutine::Init() { Table().Reset(); }
void EventMgrCoroutine::CleanAll() { Table().Clear(); }

}  // namespace Quillmoor::Event
