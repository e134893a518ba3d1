/*
 * Brings an NPC's figure on stage, speaks its dialogue and takes it off again. Appear, Hide and
 * the speech methods start inner routines on the opponent itself. All speeches run through
 * SpeakCoroutine, where a SpeechTurn holds a place in speechQueue_ and its destructor undoes what
 * the speech changed: camera priority, IsSpeaking and the input handle. LoadNPC fills the dialogue
 * map and the voice that keyed speeches draw on, so AppearRoutine loads before it speaks.
 */
#include "events/dialogue/OpponentAI.h"

#include <algorithm>

#include "battle/BattleTableLayout.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "events/dialogue/DialogDataBase.h"
#include "events/dialogue/IDialogBox.h"
#include "events/dialogue/NPCDefineLoader.h"
#include "events/dialogue/OpponentSpeakRegister.h"
#include "framework/Service.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/camera/MainCameraMgr.h"
#include "framework/cmd/CmdEventCenter.h"
#include "framework/input/MyInput.h"

namespace Game::Dialog {

namespace {

constexpr float kGlitchInTime = 0.3f;
constexpr float kGlitchOutTime = 0.5f;

void Glitch(float distance, float duration) {
  if (auto* camera = Game::MainCameraMgr::Instance()) camera->PostProcess(Game::PostProcessType::Glitch, distance, duration);
}

}  // namespace

// One speech's place in the queue, from its request to its end. It lets go in
// every way a speech can end, its host destroyed included: the next speech may
// start, and the last one returns the input handle.
struct OpponentAI::SpeechTurn {
  OpponentAI* self;
  int id;
  bool started = false;
  bool focused = false;

  SpeechTurn(OpponentAI* owner) : self(owner), id(owner->nextSpeechId_++) { self->speechQueue_.push_back(id); }
  SpeechTurn(const SpeechTurn&) = delete;
  SpeechTurn& operator=(const SpeechTurn&) = delete;
  bool IsMyTurn() const { return !self->speechQueue_.empty() && self->speechQueue_.front() == id; }

  ~SpeechTurn() {
    // Erased by value, not popped, since a waiting speech can end before the one in front: with 3,
    // 4 and 5 queued, the end of 4 leaves 3 speaking and 5 next. A speech that never started skips
    // the two started blocks, so it leaves the speaker's camera and IsSpeaking alone.
    std::erase(self->speechQueue_, id);
    if (started) {
      Glitch(1.0f, kGlitchOutTime);
      self->IsSpeaking = false;
      if (focused) self->SetCameraPriority(0);
    }
    if (self->speechQueue_.empty() && self->holdsDialogHandle_) {
      self->holdsDialogHandle_ = false;
      MyInput::ReturnHandle(DialogHandle);
    }
    if (started) Quillmoor::Cmd::CmdEventCenter::Trigger(DialogOverEvent);
  }
};

OpponentAI* OpponentAI::Build() {
  engine::GameObject* object = engine::GameObject::Create("OpponentAI");
  object->transform().SetPosition(Seat);
  auto* opponent = object->AddComponent<OpponentAI>();
  engine::GameObject* closeUp = engine::GameObject::Create("OpponentCamera", &object->transform());
  closeUp->transform().SetPosition(CloseUpEye);
  closeUp->transform().SetRotation(Game::Scene::Battle::BattleTableLayout::LookFrom(CloseUpEye, CloseUpAt));
  auto* camera = closeUp->AddComponent<engine::VirtualCamera>();
  camera->priority = 0;
  camera->fieldOfView = 40.0f;
  opponent->_camera = camera;
  return opponent;
}

void OpponentAI::Start() { Box(true); }

void OpponentAI::OnEnable() {
  Quillmoor::Service<Game::Cards::Skill::IOpponentLines>::Register(this);
  Quillmoor::Service<Game::Scene::Battle::IBattleOpponent>::Register(this);
  Quillmoor::Service<Game::Scene::IRunOpponent>::Register(this);
  OpponentSpeakRegister::Register();
}

void OpponentAI::OnDisable() {
  OpponentSpeakRegister::Unregister();
  Quillmoor::Service<Game::Scene::IRunOpponent>::Unregister(this);
  Quillmoor::Service<Game::Scene::Battle::IBattleOpponent>::Unregister(this);
  Quillmoor::Service<Game::Cards::Skill::IOpponentLines>::Unregister(this);
}

IDialogBox* OpponentAI::Box(bool reportMissing) {
  IDialogBox* box = Quillmoor::Service<IDialogBox>::Get();
  if (!box && reportMissing) engine::Log::Error("[OpponentAI] DialogUI is not initialized");
  return box;
}

void OpponentAI::SetCameraPriority(int priority) {
  if (auto* camera = _camera.Get()) camera->priority = priority;
}

// turnCountMap and audioIndex stay as they are, so the throttle counters carry over from one NPC
// to the next.
void OpponentAI::Clear() {
  specialAudio.clear();
  if (auto* figure = view.Get()) engine::Destroy(figure);
  view = nullptr;
  _animator = nullptr;
}

// Clears the old NPC first, so a failed load leaves no earlier figure on stage. Dialogue and voice
// are set only after figure and animator are found; a missing animator returns false with the new
// figure kept, inactive, until the next Clear.
bool OpponentAI::LoadNPC(NPCType type) {
  Clear();
  const NPCDefineSO* npc = NPCDefineLoader::GetData(type);
  if (!npc) return false;
  const engine::Template* figure = npc->View.empty() ? nullptr : engine::Templates::TryLoad(npc->View);
  if (!figure) {
    engine::Log::Error("[OpponentAI] View is not found");
    return false;
  }
  engine::GameObject* created = engine::Instantiate(*figure, &transform());
  created->SetActive(false);
  view = created;
  _animator = created->GetComponentInChildren<engine::anim::Animator>(true);
  if (!_animator) {
    engine::Log::Error("[OpponentAI] Animator is not found");
    return false;
  }
  DialogDataBase::InitMap(npc->DialogAsset.get());
  audioIndex = npc->AudioIndex;
  specialAudio = npc->SpecialAudio;
  return true;
}

// The battle awaits these from its own routines; the work runs on the opponent,
// so that it ends with the opponent if the opponent goes first.
engine::Routine OpponentAI::Appear(NPCType type) {
  engine::Coroutine work = StartCoroutine(AppearRoutine(type));
  co_await work;
}

engine::Routine OpponentAI::Hide() {
  engine::Coroutine work = StartCoroutine(HideRoutine());
  co_await work;
}

engine::Routine OpponentAI::AppearRoutine(NPCType type) {
  if (!LoadNPC(type)) {
    engine::Log::Error("[OpponentAI] Load NPC failed");
    co_return;
  }
  if (auto* figure = view.Get()) figure->SetActive(true);
  co_await engine::WaitSeconds{FigureSettleTime};
  co_await Speak("OnAppear", 1);
}

// The camera is raised to 105 for the second the figure needs to sink and then drops to 0. Without
// an animator or a "Hide" state the wait still runs and the figure just switches off at its end.
// The object is kept for Clear to destroy.
engine::Routine OpponentAI::HideRoutine() {
  SetCameraPriority(HidePriority);
  if (auto* animator = _animator.Get(); animator && animator->HasState("Hide")) animator->Play("Hide");
  co_await engine::WaitSeconds{FigureSettleTime};
  SetCameraPriority(0);
  if (auto* figure = view.Get()) figure->SetActive(false);
}

// The counter holds the silent triggers since the key was last spoken. With turnCount 3, trigger 1
// stores 0 and speaks, 2 and 3 raise it to 1 and 2 and stay silent, 4 reaches 3, resets it and
// speaks. A count of 0 or less works as 1, which speaks at each trigger.
bool OpponentAI::ShouldBreak(const std::string& dialogId, int turnCount) {
  const int every = std::max(1, turnCount);
  auto it = turnCountMap.find(dialogId);
  if (it == turnCountMap.end()) {
    turnCountMap[dialogId] = 0;
    return false;
  }
  if (++it->second < every) return true;
  it->second = 0;
  return false;
}

engine::Routine OpponentAI::Speak(std::string dialogId, int turnCount, std::optional<bool> shouldFocusCamera) {
  if (ShouldBreak(dialogId, turnCount)) co_return;
  OponentSpeakSequence* sequence = DialogDataBase::Get(dialogId);
  if (!sequence) co_return;
  if (shouldFocusCamera) sequence->ShouldFocusCamera = *shouldFocusCamera;
  engine::Coroutine speech = StartCoroutine(SpeakCoroutine(*sequence));
  co_await speech;
}

// Does not look at IsSpeaking: while another speech runs, this one queues behind it. The overload
// taking a sequence drops its request instead.
void OpponentAI::ISpeak(const std::string& dialogId) {
  if (OponentSpeakSequence* sequence = DialogDataBase::Get(dialogId)) StartCoroutine(SpeakCoroutine(*sequence));
}

void OpponentAI::ISpeak(const OponentSpeakSequence& sequence) {
  if (!IsSpeaking) StartCoroutine(SpeakCoroutine(sequence));
}

engine::Routine OpponentAI::Speak(OponentSpeakSequence sequence) {
  if (IsSpeaking) co_return;
  engine::Coroutine speech = StartCoroutine(SpeakCoroutine(std::move(sequence)));
  co_await speech;
}

// The variant is a copy: a scene load or the next NPC may drop the map while it is spoken.
engine::Routine OpponentAI::SpeakCoroutine(OponentSpeakSequence sequence) {
  // Left before a turn is taken, so an empty speech causes no glitch, no input hold and no
  // DialogOverEvent.
  if (sequence.sequenceList.empty()) co_return;
  SpeechTurn turn(this);
  // Taken at the request, so that no click slips through to the board while
  // this speech waits for the one before it.
  if (!holdsDialogHandle_) {
    holdsDialogHandle_ = true;
    MyInput::Handle(DialogHandle);
  }
  while (!turn.IsMyTurn()) co_await engine::NextFrame{};

  // Set before the changes that follow, so the destructor reverses them even if the routine is
  // destroyed at one of the waits below.
  turn.started = true;
  Glitch(0.0f, kGlitchInTime);
  IsSpeaking = true;
  MyInput::Handle(DialogHandle);
  co_await engine::WaitSeconds{SpeechLeadIn};
  if (sequence.ShouldFocusCamera && _camera) {
    turn.focused = true;
    SetCameraPriority(FocusPriority);
  }
  for (const auto& sentence : sequence.sequenceList) co_await SpeakSentence(sentence);
  if (IDialogBox* box = Box(false)) box->CloseDialog();
  // Still inside the turn, so the next speech begins no sooner than 0.4 seconds after the box
  // closes.
  co_await engine::WaitSeconds{SpeechTail};
}

engine::Routine OpponentAI::SpeakSentence(Game::Dialog::SpeakSentence sentence) {
  IDialogBox* box = Box(true);
  // Without a box there is nothing to click away, so the speech passes through its sentences at
  // once and lasts about 0.5 seconds, lead-in plus tail.
  if (!box) co_return;
  auto* audio = Quillmoor::Audio::Audio3DManager::Instance();
  if (!sentence.mute && audio) {
    if (!sentence.specialAudioIndex.empty()) {
      // A named sound that is not in specialAudio, or is null, leaves the sentence silent; the
      // ordinary voice does not step in.
      auto clip = specialAudio.find(sentence.specialAudioIndex);
      if (clip != specialAudio.end() && clip->second) audio->PlayAtPosition(clip->second, glm::vec3(0.0f), 1.0f, 1.0f);
    } else {
      audio->PlayOrderedAtPosition(audioIndex, glm::vec3(0.0f), 1.0f, 1.0f);
    }
  }
  box->Display(sentence.content);
  co_await engine::WaitSeconds{SentenceMinimumTime};
  // Read from the engine itself: the input gate is held by "Dialog" now.
  co_await engine::WaitUntil{[] { return engine::Input::GetMouseButtonDown(0); }};
}

}  // namespace Game::Dialog
