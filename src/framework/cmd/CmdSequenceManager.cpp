/*
 * Hands out pooled command sequences and keeps the global one running, with all bookkeeping in one
 * static state. GetSequence moves a sequence from the pool to the tracked list; when its execution
 * ends, the sequence calls ReleaseSequence itself and goes back. The global sequence is in neither
 * list, so releasing it does nothing and it keeps its end listeners between runs. Awake and the
 * scene reset both wipe everything through ClearState.
 */
#include "framework/cmd/CmdSequenceManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ResetList.h"
#include "framework/SceneResetOrder.h"
#include "framework/cmd/CmdEventCenter.h"

namespace Quillmoor::Cmd {
namespace {

struct ManagerState {
  engine::Ref<CmdSequenceManager> instance;
  std::vector<CmdSequencePtr> sequenceList;
  std::vector<CmdSequencePtr> sequencePool;
  CmdSequencePtr globalSequence;
  engine::Coroutine globalSequenceLoopCoroutine;
};

ManagerState& State() {
  static ManagerState state;
  return state;
}

}  // namespace

// Passes over a manager whose destruction has been requested, so no routine is started on a host
// about to go.
CmdSequenceManager* CmdSequenceManager::Instance() {
  auto& s = State();
  if (CmdSequenceManager* live = s.instance.Get(); live && !live->IsDestroyRequested()) return live;
  for (CmdSequenceManager* found : engine::FindObjectsOfType<CmdSequenceManager>()) {
    if (found->IsDestroyRequested()) continue;
    s.instance = found;
    return found;
  }
  s.instance.Reset();
  return nullptr;
}

CmdSequencePtr CmdSequenceManager::GlobalSequence() {
  auto& s = State();
  if (!s.globalSequence) s.globalSequence = CmdSequence::Create();
  EnsureGlobalLoopRunning();
  return s.globalSequence;
}

CmdSequencePtr CmdSequenceManager::GetSequence() {
  auto& s = State();
  CmdSequencePtr sequence;
  if (!s.sequencePool.empty()) {
    sequence = s.sequencePool.back();
    s.sequencePool.pop_back();
  } else {
    sequence = CmdSequence::Create();
  }
  s.sequenceList.push_back(sequence);
  return sequence;
}

// A second release finds nothing in the tracked list and returns, so a sequence cannot enter the
// pool twice. After release a kept pointer is stale: the next GetSequence may hand the same object
// to another caller.
void CmdSequenceManager::ReleaseSequence(const CmdSequencePtr& sequence) {
  auto& s = State();
  auto it = std::find(s.sequenceList.begin(), s.sequenceList.end(), sequence);
  if (it == s.sequenceList.end()) return;
  s.sequenceList.erase(it);
  sequence->Clear();
  s.sequencePool.push_back(sequence);
}

void CmdSequenceManager::Initialize() {
  auto& s = State();
  s.sequenceList.clear();
  s.sequencePool.clear();
  s.globalSequence.reset();
  s.globalSequenceLoopCoroutine = engine::Coroutine();
}

void CmdSequenceManager::ClearState() {
  auto& s = State();
  if (CmdSequenceManager* manager = s.instance.Get(); manager && s.globalSequenceLoopCoroutine.IsValid())
    manager->StopCoroutine(s.globalSequenceLoopCoroutine);
  s.globalSequenceLoopCoroutine = engine::Coroutine();
  // Dropping the pointers would not stop a running execution, which holds its own; Clear raises
  // the version it compares, so it ends at its next check.
  for (auto& sequence : s.sequenceList) sequence->Clear();
  while (!s.sequencePool.empty()) {
    s.sequencePool.back()->Clear();
    s.sequencePool.pop_back();
  }
  if (s.globalSequence) s.globalSequence->Clear();
  Initialize();
  CmdEventCenter::Clear();
}

// Does nothing without a live manager; OnEnable calls it again once there is one.
void CmdSequenceManager::EnsureGlobalLoopRunning() {
  auto& s = State();
  CmdSequenceManager* manager = Instance();
  if (!manager || s.globalSequenceLoopCoroutine.IsRunning()) return;
  s.globalSequenceLoopCoroutine = manager->StartCoroutine(GlobalLoop());
}

engine::Routine CmdSequenceManager::GlobalLoop() {
  // Only a sequence holding commands is started: an empty start would call its
  // end callback every frame.
  engine::WaitUntil ready{[] {
    auto& global = State().globalSequence;
    return global && !global->IsExecuting() && global->QueuedCount() > 0;
  }};
  for (;;) {
    // Checked before the first wait, so commands queued earlier start as soon as the loop does.
    if (ready.condition()) State().globalSequence->StartExecute();
    co_await ready;
  }
}

size_t CmdSequenceManager::TrackedCount() { return State().sequenceList.size(); }
size_t CmdSequenceManager::PooledCount() { return State().sequencePool.size(); }

void CmdSequenceManager::Awake() {
  State().instance = this;
  ClearState();
}

void CmdSequenceManager::OnEnable() {
  State().instance = this;
  EnsureGlobalLoopRunning();
}

void CmdSequenceManager::OnDestroy() {
  auto& s = State();
  // A manager that is no longer the stored one leaves the shared state to its successor.
  if (s.instance.Get() == this) {
    s.instance.Reset();
    s.globalSequenceLoopCoroutine = engine::Coroutine();
  }
}

// Queued and running commands and their waits go with the scene.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene, Quillmoor::SceneResetOrder::CommandSequences,
                                      [] { CmdSequenceManager::ClearState(); });

}  // namespace Quillmoor::Cmd
