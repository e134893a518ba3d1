// The live scene: owns every game object, calls the behaviours' lifecycle in
// execution order, resumes routines and carries out deferred destruction.
// One frame: Start of new behaviours, Update, routines, LateUpdate, destruction,
// then a pending scene load.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;

class World {
 public:
  static void Frame();
  // Whether a frame at these clock readings would do more than move the clock
  // and the tweens on: a behaviour to start, a routine or a delayed destruction
  // due, a tween's step, a destruction or a scene load pending.
  static bool IsFrameDue(double time, double unscaledTime, float deltaTime, float unscaledDeltaTime);
  // Each cause IsFrameDue would find, as a short line: for a census of why frames run.
  static void ForEachDueCause(double time, double unscaledTime, float deltaTime, float unscaledDeltaTime,
                              const std::function<void(const std::string&)>& visit);
  // Destroys every object (persistent ones too) and every routine: a clean slate for tests.
  static void Reset();

  // While a batch is open (a scene or a template being built), added behaviours
  // wait; closing the outermost batch awakes them in execution order.
  static void BeginBatch();
  static void EndBatch();

  // Counts the changes that can make a behaviour able to run or not (made, woken,
  // started, switched on or off, doomed, gone): with SceneChanges::activations it
  // dates a kept list of the live behaviours of some kind.
  static uint64_t BehaviourChanges();

  static void ForEachObject(const std::function<void(GameObject&)>& visit);
  static size_t ObjectCount();

  // Destroys every root object not kept through scene loads.
  static void DestroySceneObjects();

 private:
  friend class GameObject;
  friend class Behaviour;
  friend void Destroy(Object*);
  friend void Destroy(Object*, float);
  friend void DestroyImmediate(Object*);

  static GameObject* Adopt(std::unique_ptr<GameObject> object);
  static void RegisterBehaviour(Behaviour* behaviour);
  static void ActivateBehaviour(Behaviour* behaviour);
  // As ActivateBehaviour, but one not yet woken inside a batch wakes with the batch.
  static void ActivateUnlessBatched(Behaviour* behaviour);
  static void DeactivateBehaviour(Behaviour* behaviour);
  static void OnHierarchyActiveChanged(GameObject& object, bool wasActive);
  static void RequestDestroy(Object* object);
  static void DestroyObjectNow(GameObject* object);
  static void DestroyComponentNow(Component* component);
  static void ProcessDestroys();
  static void CompactObjects();
};

}  // namespace engine
