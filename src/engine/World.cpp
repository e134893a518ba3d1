#include "engine/World.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/FrameDueCensus.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/Routine.h"
#include "engine/SceneChanges.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"

namespace engine {

// The world's own bookkeeping in each behaviour.
struct WorldLists {
  using ListSlots = Behaviour::ListSlots;
  static constexpr size_t kUnlisted = ListSlots::kUnlisted;
  static Behaviour::ListSlots& Slots(Behaviour* b) { return b->slots_; }
  // When the behaviour was made, counted from the world's start.
  static unsigned long long Made(const Behaviour* b) { return b->sequence_; }
  // Whether a listed behaviour's Update or LateUpdate runs when its place is reached.
  static bool Runnable(const Behaviour* b) { return b && b->started_ && b->isActiveAndEnabled(); }
};

namespace {

constexpr size_t kUnlisted = WorldLists::kUnlisted;

struct DelayedDestroy {
  Ref<Object> target;
  double at;
};

// The places in a phase list whose behaviours the phase would run, as of three
// counts: the list's sorts, the changes that can make a behaviour able to run or
// not (started, switched, awoken, doomed, unlisted) and the activations. While
// none of them moves on, the phase visits only these places. None of the counts
// ever goes back, so their sum moves on exactly when one of them does.
struct RunnablePlaces {
  std::vector<size_t> places;
  uint64_t counts = ~0ull;
};

struct WorldState {
  std::vector<std::unique_ptr<GameObject>> objects;
  // The awoken behaviours of the classes not known to lack an Update (a
  // LateUpdate), by (execution order, when made): the only ones the frame's
  // loops visit; null = removed. Those woken since the last sort wait in
  // `added`, in the order they woke, and are merged in.
  std::vector<Behaviour*> updaters, lateUpdaters;
  std::vector<Behaviour*> added;
  bool listsDirty = false;
  bool phasesDirty = false;
  uint64_t sorts = 0;
  RunnablePlaces runnableUpdaters, runnableLateUpdaters;
  std::vector<Behaviour*> unstarted;  // awoken and not started yet
  // Counts the changes that can make a listed behaviour able to start or not
  // (listed, unlisted, started, awoken, switched, doomed); with
  // SceneChanges::activations it keys the last answer of whether one can start,
  // so an idle frame does not walk the list of those that cannot.
  uint64_t startChanges = 0;
  uint64_t startSeenChanges = ~0ull, startSeenActivations = 0;
  bool startSeenAny = false;
  // The same two counts as the frame's start pass last looked at the list: with
  // neither moved on since, no behaviour that could not start then can now.
  uint64_t lookedAtStarts = ~0ull, lookedAtActivations = 0;
  unsigned long long nextSequence = 0;
  int batchDepth = 0;
  std::vector<Ref<Behaviour>> pendingAwake;
  std::vector<Ref<Object>> pendingDestroy;
  std::vector<DelayedDestroy> delayedDestroy;
  // The first place in `objects` emptied since the list was last closed up
  // (SIZE_MAX for none): the objects before it keep their places.
  size_t firstGap = SIZE_MAX;
  // By an object's place in `objects`: the count of the destruction whose
  // subtree it was last part of (objects keep their places while one runs).
  std::vector<uint64_t> doomedBy;
  uint64_t destructions = 0;
};

// Made before the program starts (nothing in it needs a constructor to run), so
// the many asks of a frame read it without a first-use check.
constinit WorldState worldState;
WorldState& State() { return worldState; }

// Per component class number (Component::ClassIndex): whether the class was
// found to keep the base Update or LateUpdate. Facts of the program's classes,
// like the numbers themselves, so kept off the reset list.
enum PhaseBits : unsigned char { kNoUpdate = 1, kNoLateUpdate = 2 };
std::vector<unsigned char>& ClassPhases() {
  static std::vector<unsigned char> phases;
  return phases;
}
unsigned char PhasesOf(const Behaviour* behaviour) {
  const auto index = static_cast<size_t>(behaviour->ClassIndex());
  const auto& phases = ClassPhases();
  return index < phases.size() ? phases[index] : 0;
}
void NoteBasePhase(const Behaviour* behaviour, PhaseBits bit) {
  const auto index = static_cast<size_t>(behaviour->ClassIndex());
  auto& phases = ClassPhases();
  if (index >= phases.size()) phases.resize(index + 1, 0);
  if (phases[index] & bit) return;
  phases[index] |= bit;
  State().phasesDirty = true;
}

template <class F>
void Guarded(const char* hook, Behaviour* behaviour, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string("[") + hook + "] " + behaviour->name() + ": " + e.what());
  } catch (...) {
    Log::Error(std::string("[") + hook + "] " + behaviour->name() + ": unknown error");
  }
}

// One phase's list back in order: holes closed, members of classes found to
// lack the phase dropped, the added ones of the phase merged in, places renumbered.
void SortPhase(std::vector<Behaviour*>& list, PhaseBits bit, size_t WorldLists::ListSlots::*slot) {
  auto& s = State();
  const bool dropLacking = s.phasesDirty;
  std::erase_if(list, [&](Behaviour* b) {
    if (!b) return true;
    if (!dropLacking || !(PhasesOf(b) & bit)) return false;
    WorldLists::Slots(b).*slot = kUnlisted;
    return true;
  });
  const auto kept = static_cast<std::ptrdiff_t>(list.size());
  for (Behaviour* b : s.added)
    if (b && !(PhasesOf(b) & bit)) list.push_back(b);
  // Behaviours join the lists as they wake, so the order of their making settles ties.
  auto byOrder = [](Behaviour* a, Behaviour* b) {
    if (a->CachedExecutionOrder() != b->CachedExecutionOrder())
      return a->CachedExecutionOrder() < b->CachedExecutionOrder();
    return WorldLists::Made(a) < WorldLists::Made(b);
  };
  std::stable_sort(list.begin() + kept, list.end(), byOrder);
  std::inplace_merge(list.begin(), list.begin() + kept, list.end(), byOrder);
  for (size_t i = 0; i < list.size(); ++i) WorldLists::Slots(list[i]).*slot = i;
}

void SortBehaviours() {
  auto& s = State();
  if (!s.listsDirty && !s.phasesDirty) return;
  SortPhase(s.updaters, kNoUpdate, &WorldLists::ListSlots::update);
  SortPhase(s.lateUpdaters, kNoLateUpdate, &WorldLists::ListSlots::lateUpdate);
  for (Behaviour* b : s.added)
    if (b) WorldLists::Slots(b).added = kUnlisted;
  s.added.clear();
  s.listsDirty = false;
  s.phasesDirty = false;
  ++s.sorts;
}

// Runs one phase over its list in order. Behaviours added during the pass are
// not started and wait for the next frame; one destroyed leaves an empty place.
// Once a call switches, starts, dooms or unlists anything, the rest of the pass
// looks at every place as it is reached, as if no places had been kept.
template <class F>
void RunPhase(std::vector<Behaviour*>& list, RunnablePlaces& runnable, const char* hook, F&& call) {
  auto& s = State();
  auto counts = [&] { return s.sorts + s.startChanges + SceneChanges::activations; };
  auto current = [&] { return runnable.counts == counts(); };
  if (!current()) {
    runnable.places.clear();
    for (size_t i = 0; i < list.size(); ++i)
      if (WorldLists::Runnable(list[i])) runnable.places.push_back(i);
    runnable.counts = counts();
  }
  const size_t count = list.size();
  size_t next = count;  // the first place the kept places leave unvisited
  for (size_t k = 0; k < runnable.places.size(); ++k) {
    if (!current()) {
      next = runnable.places[k - 1] + 1;  // k > 0: the counts held when the pass began
      break;
    }
    Behaviour* b = list[runnable.places[k]];
    Guarded(hook, b, [&] { call(b); });
  }
  if (next < count && !current()) {
    for (size_t i = next; i < count && i < list.size(); ++i) {
      Behaviour* b = list[i];
      if (WorldLists::Runnable(b)) Guarded(hook, b, [&] { call(b); });
    }
  }
}

// Empties a behaviour's place in one list, if it holds one there.
void Vacate(std::vector<Behaviour*>& list, size_t& slot, Behaviour* b) {
  if (slot < list.size() && list[slot] == b) list[slot] = nullptr;
  slot = kUnlisted;
}

void RenumberUnstarted(std::vector<Behaviour*>& unstarted) {
  for (size_t i = 0; i < unstarted.size(); ++i) WorldLists::Slots(unstarted[i]).unstarted = i;
}

// A behaviour leaves every list of the world (its place stays, emptied, until the next sort).
void Unlist(Behaviour* b) {
  auto& s = State();
  auto& slots = WorldLists::Slots(b);
  Vacate(s.added, slots.added, b);
  Vacate(s.updaters, slots.update, b);
  Vacate(s.lateUpdaters, slots.lateUpdate, b);
  // The last of those yet to start takes the place: the start pass orders them itself.
  if (const size_t slot = slots.unstarted; slot < s.unstarted.size() && s.unstarted[slot] == b) {
    s.unstarted[slot] = s.unstarted.back();
    WorldLists::Slots(s.unstarted[slot]).unstarted = slot;
    s.unstarted.pop_back();
  }
  slots.unstarted = kUnlisted;
  ++s.startChanges;
  s.listsDirty = true;
}

void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectSubtree(*child->gameObject(), out);
}

// An object and everything under it, parents before their children, as of the
// moment it was made. The lists are lent from a pool that keeps their room, so
// that the many walks of small subtrees (each object destroyed, moved or
// switched) do not allocate; a pool, since what a walk calls may walk another.
class Subtree {
 public:
  explicit Subtree(GameObject& root) {
    auto& pool = Pool();
    if (!pool.empty()) {
      objects_ = std::move(pool.back());
      pool.pop_back();
    }
    CollectSubtree(root, objects_);
  }
  ~Subtree() {
    objects_.clear();
    Pool().push_back(std::move(objects_));
  }
  Subtree(const Subtree&) = delete;
  Subtree& operator=(const Subtree&) = delete;

  auto begin() const { return objects_.begin(); }
  auto end() const { return objects_.end(); }
  auto rbegin() const { return objects_.rbegin(); }
  auto rend() const { return objects_.rend(); }

 private:
  // Never freed: objects still destroyed while the program exits walk it too.
  static std::vector<std::vector<GameObject*>>& Pool() {
    static auto* pool = new std::vector<std::vector<GameObject*>>;
    return *pool;
  }
  std::vector<GameObject*> objects_;
};

}  // namespace

// ---- GameObject -----------------------------------------------------------

GameObject::GameObject(const std::string& name) : name_(name), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  GameObject* object = World::Adopt(std::unique_ptr<GameObject>(new GameObject(name)));
  if (parent) {
    object->transform_.parent_ = parent;
    object->transform_.placeChanged_ = parent->placeChanged_;
    parent->children_.push_back(&object->transform_);
    object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  }
  return object;
}

GameObject* GameObject::Find(const std::string& name) {
  for (auto& object : State().objects)
    if (object && !object->IsDestroyRequested() && object->name_ == name && object->activeInHierarchy())
      return object.get();
  return nullptr;
}

void GameObject::RefreshHierarchyActive() {
  const Transform* parent = transform_.parent();
  const bool active = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (Transform* child : transform_.children_) child->gameObject()->RefreshHierarchyActive();
}

bool GameObject::IsPersistent() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject()->persistent_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  transform_.NoteChange();
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  RefreshHierarchyActive();
  SceneChanges::NoteActivation();
  World::OnHierarchyActiveChanged(*this, wasActive);
}

void GameObject::OnParentChanged() {
  // Moving under an inactive parent deactivates, and back: treat as a change of activity.
  // The caller cannot know the old state any more, so compare against every behaviour's own flag.
  // The behaviours are listed first: a behaviour woken here may add components
  // or objects. Inside a batch (a template being built) behaviours that have not
  // woken yet wake with the batch, after it has been wired.
  const Subtree subtree(*this);
  std::vector<std::pair<Ref<Behaviour>, bool>> changes;
  for (GameObject* object : subtree) {
    const bool active = object->activeInHierarchy();
    for (auto& c : object->components_)
      if (auto* b = ComponentCast<Behaviour>(c.get())) changes.emplace_back(b, active);
  }
  for (auto& [behaviour, active] : changes) {
    if (!behaviour) continue;
    if (!active) World::DeactivateBehaviour(behaviour.Get());
    else World::ActivateUnlessBatched(behaviour.Get());
  }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  Attach(std::move(component));
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  component->transform_ = &transform_;
  transform_.NoteChange();
  Component* raw = component.get();
  components_.push_back(std::move(component));
  if (auto* behaviour = ComponentCast<Behaviour>(raw)) World::RegisterBehaviour(behaviour);
}

int detail::ComponentClassIndex(const std::type_info& type) {
  // Asked for every component made: found by the address of the class's type
  // record first, by its name (the sure way) only for an address not seen yet.
  static std::unordered_map<const std::type_info*, int> byRecord;
  if (auto known = byRecord.find(&type); known != byRecord.end()) return known->second;
  static std::unordered_map<std::type_index, int> classes;
  const int index = classes.try_emplace(std::type_index(type), static_cast<int>(classes.size())).first->second;
  byRecord.emplace(&type, index);
  return index;
}

void Component::NoteChange() const {
  if (gameObject_) gameObject_->transform().NoteChange();
  else SceneChanges::Note();
}
void Component::NoteResize() const {
  if (gameObject_) gameObject_->transform().NoteResize();
  else SceneChanges::Note();
}
const std::string& Component::name() const { return gameObject_->name(); }

// ---- Behaviour ------------------------------------------------------------

Behaviour::~Behaviour() {
  for (auto& weak : routines_)
    if (auto task = weak.lock()) RoutineScheduler::Stop(task);
}

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  NoteChange();
  enabled_ = value;
  ++State().startChanges;
  if (!awoken_ || !gameObject()->activeInHierarchy()) return;
  if (value && !enableCalled_) {
    enableCalled_ = true;
    Guarded("OnEnable", this, [&] { OnEnable(); });
  } else if (!value && enableCalled_) {
    enableCalled_ = false;
    Guarded("OnDisable", this, [&] { OnDisable(); });
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && awoken_ && !IsDestroyRequested() && gameObject()->activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  if (!gameObject()->activeInHierarchy()) {
    Log::Warning("[Routine] Cannot start a routine on inactive object " + name());
    return Coroutine();
  }
  return RoutineScheduler::Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
  if (routine.Task() && routine.Task()->host == this) RoutineScheduler::Stop(routine.Task());
}

void Behaviour::StopAllCoroutines() {
  if (routines_.empty()) return;  // most behaviours never start one
  auto routines = std::move(routines_);
  routines_.clear();
  for (auto& weak : routines)
    if (auto task = weak.lock()) RoutineScheduler::Stop(task);
}

void Behaviour::Update() { NoteBasePhase(this, kNoUpdate); }
void Behaviour::LateUpdate() { NoteBasePhase(this, kNoLateUpdate); }

void Behaviour::TrackRoutine(const std::shared_ptr<RoutineTask>& task) {
  if (routines_.size() > 32) std::erase_if(routines_, [](const std::weak_ptr<RoutineTask>& w) {
      auto t = w.lock();
      return !t || t->finished;
    });
  routines_.push_back(task);
}

// ---- World ----------------------------------------------------------------

GameObject* World::Adopt(std::unique_ptr<GameObject> object) {
  auto& s = State();
  object->worldIndex_ = s.objects.size();
  s.objects.push_back(std::move(object));
  return s.objects.back().get();
}

void World::RegisterBehaviour(Behaviour* behaviour) {
  auto& s = State();
  behaviour->executionOrder_ = behaviour->ExecutionOrder();
  behaviour->sequence_ = s.nextSequence++;
  ++s.startChanges;
  if (s.batchDepth > 0) {
    s.pendingAwake.emplace_back(behaviour);
    return;
  }
  if (behaviour->gameObject()->activeInHierarchy()) ActivateBehaviour(behaviour);
}

void World::ActivateBehaviour(Behaviour* behaviour) {
  if (behaviour->IsDestroyRequested() && behaviour->awoken_) return;
  Ref<Behaviour> alive(behaviour);
  if (!behaviour->awoken_) {
    // Only an awoken behaviour can start and run, so only an awoken one is listed:
    // the templates and pools kept switched off cost the frame nothing.
    auto& s = State();
    behaviour->awoken_ = true;
    behaviour->slots_.added = s.added.size();
    s.added.push_back(behaviour);
    behaviour->slots_.unstarted = s.unstarted.size();
    s.unstarted.push_back(behaviour);
    s.listsDirty = true;
    ++s.startChanges;
    Guarded("Awake", behaviour, [&] { behaviour->Awake(); });
  }
  if (alive && behaviour->enabled_ && !behaviour->enableCalled_ && behaviour->gameObject()->activeInHierarchy()) {
    behaviour->enableCalled_ = true;
    Guarded("OnEnable", behaviour, [&] { behaviour->OnEnable(); });
  }
}

void World::ActivateUnlessBatched(Behaviour* behaviour) {
  if (State().batchDepth > 0 && !behaviour->awoken_) return;
  ActivateBehaviour(behaviour);
}

void World::DeactivateBehaviour(Behaviour* behaviour) {
  if (behaviour->enableCalled_) {
    behaviour->enableCalled_ = false;
    Guarded("OnDisable", behaviour, [&] { behaviour->OnDisable(); });
  }
  behaviour->StopAllCoroutines();
}

void World::OnHierarchyActiveChanged(GameObject& object, bool wasActive) {
  const bool nowActive = object.activeInHierarchy();
  if (wasActive == nowActive) return;
  const Subtree subtree(object);
  if (nowActive) {
    // Children whose own flag is off stay inactive.
    for (GameObject* o : subtree) {
      if (!o->activeInHierarchy()) continue;
      for (size_t i = 0; i < o->components_.size(); ++i)
        if (auto* b = ComponentCast<Behaviour>(o->components_[i].get())) {
          if (State().batchDepth > 0 && !b->awoken_) continue;
          ActivateBehaviour(b);
        }
    }
  } else {
    for (GameObject* o : subtree)
      for (size_t i = 0; i < o->components_.size(); ++i)
        if (auto* b = ComponentCast<Behaviour>(o->components_[i].get())) DeactivateBehaviour(b);
  }
}

void World::BeginBatch() { ++State().batchDepth; }

void World::EndBatch() {
  auto& s = State();
  if (s.batchDepth == 0 || --s.batchDepth > 0) return;
  auto pending = std::move(s.pendingAwake);
  s.pendingAwake.clear();
  std::stable_sort(pending.begin(), pending.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
    return a.RawPointer()->executionOrder_ < b.RawPointer()->executionOrder_;
  });
  for (auto& ref : pending) {
    Behaviour* b = ref.Get();
    if (b && b->gameObject()->activeInHierarchy()) ActivateBehaviour(b);
  }
}

void World::ForEachObject(const std::function<void(GameObject&)>& visit) {
  auto& objects = State().objects;
  for (size_t i = 0; i < objects.size(); ++i)
    if (objects[i]) visit(*objects[i]);
}

size_t World::ObjectCount() {
  size_t count = 0;
  for (auto& o : State().objects) count += o ? 1 : 0;
  return count;
}

void World::RequestDestroy(Object* object) {
  if (!object || object->destroyRequested_) return;
  object->destroyRequested_ = true;
  ++State().startChanges;
  if (auto* go = dynamic_cast<GameObject*>(object)) go->transform().NoteChange();
  else if (auto* c = dynamic_cast<Component*>(object)) c->NoteChange();
  State().pendingDestroy.emplace_back(object);
}

void World::DestroyComponentNow(Component* component) {
  component->NoteChange();
  GameObject* owner = component->gameObject();
  if (auto* b = ComponentCast<Behaviour>(component)) {
    if (b->enableCalled_) {
      b->enableCalled_ = false;
      Guarded("OnDisable", b, [&] { b->OnDisable(); });
    }
    b->StopAllCoroutines();
    if (b->awoken_) Guarded("OnDestroy", b, [&] { b->OnDestroy(); });
    Unlist(b);
  }
  auto& components = owner->components_;
  for (auto it = components.begin(); it != components.end(); ++it)
    if (it->get() == component) {
      std::unique_ptr<Component> doomed = std::move(*it);
      components.erase(it);
      break;
    }
}

void World::DestroyObjectNow(GameObject* root) {
  auto& s = State();
  root->transform_.NoteChange();
  const Subtree subtree(*root);
  const uint64_t destruction = ++s.destructions;
  if (s.doomedBy.size() < s.objects.size()) s.doomedBy.resize(s.objects.size(), 0);
  for (GameObject* o : subtree) {
    o->destroyRequested_ = true;
    s.doomedBy[o->worldIndex_] = destruction;
  }
  ++s.startChanges;
  // Disable everything first, then destroy, children after their parents.
  for (GameObject* o : subtree)
    for (auto& c : o->components_)
      if (auto* b = ComponentCast<Behaviour>(c.get())) {
        if (b->enableCalled_) {
          b->enableCalled_ = false;
          Guarded("OnDisable", b, [&] { b->OnDisable(); });
        }
        if (!b->routines_.empty()) b->StopAllCoroutines();
      }
  for (GameObject* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i)
      if (auto* b = ComponentCast<Behaviour>(o->components_[i].get())) {
        if (b->awoken_) {
          b->awoken_ = false;
          ++s.startChanges;
          Guarded("OnDestroy", b, [&] { b->OnDestroy(); });
        }
        if (!b->routines_.empty()) b->StopAllCoroutines();
      }
  // Objects made under the subtree by an OnDestroy above go with it: freed
  // parents must not be left behind in their transforms.
  auto doomed = [&s, destruction](const GameObject* o) {
    return o->worldIndex_ < s.doomedBy.size() && s.doomedBy[o->worldIndex_] == destruction;
  };
  for (GameObject* o : subtree) {
    std::vector<GameObject*> latecomers;
    for (Transform* child : o->transform_.children_)
      if (!doomed(child->gameObject())) latecomers.push_back(child->gameObject());
    for (GameObject* late : latecomers) DestroyObjectNow(late);
  }
  root->transform_.DetachFromParent();
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* o = *it;
    for (auto& c : o->components_)
      if (auto* b = ComponentCast<Behaviour>(c.get())) Unlist(b);
    std::unique_ptr<GameObject> doomed = std::move(s.objects[o->worldIndex_]);
    s.firstGap = std::min(s.firstGap, o->worldIndex_);
    o->components_.clear();
    o->transform_.children_.clear();
  }
}

void World::ProcessDestroys() {
  auto& s = State();
  for (auto it = s.delayedDestroy.begin(); it != s.delayedDestroy.end();) {
    if (!it->target) {
      it = s.delayedDestroy.erase(it);
    } else if (Time::time >= it->at) {
      RequestDestroy(it->target.Get());
      it = s.delayedDestroy.erase(it);
    } else {
      ++it;
    }
  }
  while (!s.pendingDestroy.empty()) {
    auto pending = std::move(s.pendingDestroy);
    s.pendingDestroy.clear();
    for (auto& ref : pending) {
      Object* object = ref.Get();
      if (!object) continue;
      if (auto* go = dynamic_cast<GameObject*>(object)) DestroyObjectNow(go);
      else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(c);
    }
  }
}

void World::CompactObjects() {
  auto& s = State();
  if (s.firstGap < s.objects.size()) {
    const auto from = s.objects.begin() + static_cast<std::ptrdiff_t>(s.firstGap);
    s.objects.erase(std::remove(from, s.objects.end(), nullptr), s.objects.end());
    for (size_t i = s.firstGap; i < s.objects.size(); ++i) s.objects[i]->worldIndex_ = i;
  }
  s.firstGap = SIZE_MAX;
}

void World::DestroySceneObjects() {
  auto& s = State();
  std::vector<GameObject*> roots;
  for (auto& o : s.objects)
    if (o && !o->transform_.parent() && !o->persistent_) roots.push_back(o.get());
  for (GameObject* root : roots) RequestDestroy(root);
  ProcessDestroys();
  CompactObjects();
}

void World::Frame() {
  auto& s = State();
  SortBehaviours();
  // Start: behaviours that are live and have not started, in execution order;
  // those added during this pass start next frame.
  if (s.lookedAtStarts != s.startChanges || s.lookedAtActivations != SceneChanges::activations) {
    s.lookedAtStarts = s.startChanges;
    s.lookedAtActivations = SceneChanges::activations;
    // Those that cannot start yet (an object switched off) stay listed and unsorted.
    std::vector<Behaviour*> waiting;
    for (Behaviour* b : s.unstarted)
      if (b->isActiveAndEnabled()) waiting.push_back(b);
    // By execution order, then in the order they were added.
    std::sort(waiting.begin(), waiting.end(), [](Behaviour* a, Behaviour* b) {
      if (a->CachedExecutionOrder() != b->CachedExecutionOrder())
        return a->CachedExecutionOrder() < b->CachedExecutionOrder();
      return a->sequence_ < b->sequence_;
    });
    std::vector<Ref<Behaviour>> toStart(waiting.begin(), waiting.end());
    for (auto& ref : toStart) {
      Behaviour* b = ref.Get();
      if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
      b->started_ = true;
      Guarded("Start", b, [&] { b->Start(); });
    }
    // Only live behaviours are listed: a destroyed one leaves the list as it goes.
    std::erase_if(s.unstarted, [](Behaviour* b) {
      if (b->started_) b->slots_.unstarted = kUnlisted;
      return b->started_;
    });
    RenumberUnstarted(s.unstarted);
    // The starts made here are looked at already; anything else that moved
    // either count during the pass has the next frame look again.
    const bool quiet = s.lookedAtStarts == s.startChanges && s.lookedAtActivations == SceneChanges::activations;
    ++s.startChanges;
    if (quiet) {
      s.lookedAtStarts = s.startChanges;
      // Every one able to start did: those left cannot, until something changes.
      s.startSeenChanges = s.startChanges;
      s.startSeenActivations = SceneChanges::activations;
      s.startSeenAny = false;
    }
  }
  SortBehaviours();
  RunPhase(s.updaters, s.runnableUpdaters, "Update", [](Behaviour* b) { b->Update(); });
  RoutineScheduler::Tick();
  tween::Tweens::Update();
  SortBehaviours();
  RunPhase(s.lateUpdaters, s.runnableLateUpdaters, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
  ProcessDestroys();
  CompactObjects();
  SceneManager::ProcessPendingLoad();
}

uint64_t World::BehaviourChanges() { return State().startChanges; }

bool World::IsFrameDue(double time, double unscaledTime, float deltaTime, float unscaledDeltaTime) {
  auto& s = State();
  if (!s.pendingDestroy.empty() || SceneManager::IsLoadPending()) return true;
  for (const DelayedDestroy& delayed : s.delayedDestroy)
    if (delayed.target && time >= delayed.at) return true;
  if (s.startSeenChanges != s.startChanges || s.startSeenActivations != SceneChanges::activations) {
    s.startSeenAny = std::any_of(s.unstarted.begin(), s.unstarted.end(),
                                 [](Behaviour* b) { return !b->started_ && b->isActiveAndEnabled(); });
    s.startSeenChanges = s.startChanges;
    s.startSeenActivations = SceneChanges::activations;
  }
  if (s.startSeenAny) return true;
  return RoutineScheduler::AnyDueAt(time, unscaledTime) || tween::Tweens::AnyStepWithin(deltaTime, unscaledDeltaTime);
}

void World::ForEachDueCause(double time, double unscaledTime, float deltaTime, float unscaledDeltaTime,
                            const std::function<void(const std::string&)>& visit) {
  auto& s = State();
  if (!s.pendingDestroy.empty()) visit("destruction pending");
  if (SceneManager::IsLoadPending()) visit("scene load pending");
  for (const DelayedDestroy& delayed : s.delayedDestroy)
    if (delayed.target && time >= delayed.at) visit("delayed destruction");
  for (Behaviour* b : s.unstarted)
    if (!b->started_ && b->isActiveAndEnabled()) visit("start: " + ClassName(typeid(*b)));
  RoutineScheduler::ForEachDueAt(time, unscaledTime, [&](const RoutineTask& task) { visit(DescribeWait(task)); });
  tween::Tweens::ForEachStepWithin(deltaTime, unscaledDeltaTime,
                                   [&](const tween::Tween& tween) { visit(DescribeTween(tween)); });
}

void World::Reset() {
  auto& s = State();
  for (auto& o : s.objects)
    if (o) o->persistent_ = false;
  DestroySceneObjects();
  RoutineScheduler::StopAll();
  tween::Tweens::Clear();
  s = WorldState{};
}

// ---- destruction entry points ----------------------------------------------

void Destroy(Object* object) { World::RequestDestroy(object); }

void Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds <= 0.0f) {
    World::RequestDestroy(object);
    return;
  }
  State().delayedDestroy.push_back({Ref<Object>(object), Time::time + delaySeconds});
}

void DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) World::DestroyObjectNow(go);
  else if (auto* c = dynamic_cast<Component*>(object)) World::DestroyComponentNow(c);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Transform* root = object->transform().root();
  root->gameObject()->persistent_ = true;
}

// Objects, routines and tweens of every scene go first on a fresh start.
const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kWorldOrder, [] { World::Reset(); });

}  // namespace engine
