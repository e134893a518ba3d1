// Puts the headless program back to a fresh start: every static state on the
// engine's reset list cleared, the engine's own (objects, scene, scripted input,
// clock, camera shakes and the shake sequence) among them. Free of the test
// framework so that benchmarks replaying whole battles can use it too.
#pragma once
#include "engine/ResetList.h"

namespace testsupport {

// The one reset of every fixture: each static state lists its own clear.
inline void ResetStatics() { engine::ResetList::ResetAll(); }

}  // namespace testsupport
