// Shared set-up of the tests that put card objects on the table: a stand-in
// card view that records the effects asked of it, a floating-text service that
// records the texts, a "Card" template of driver plus stand-in view, stand-in
// skill classes for the tags the driver looks for, and the small content set in
// fixtures/card_board with its two sound keys.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardClassRegistration.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillBase.h"
#include "cards/CardSkillManager.h"
#include "cards/CardUsage.h"
#include "cards/CardsTestSupport.h"
#include "cards/IFloatTextService.h"
#include "cards/config/ConfigLoader.h"
#include "cards/view/ICardView.h"
#include "engine/ClassRegistry.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "framework/GameManager.h"
#include "framework/Service.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/event/EventMgr.h"
#include "support/EngineFixture.h"

namespace boardtests {

using Game::Cards::Card;
using Game::Cards::CardDriver;
using Game::Cards::CardType;

class RecordingView : public engine::Behaviour, public Game::Cards::ICardView {
 public:
  // Holds flashes given as a colour, deaths, shakes and cost colour changes in call order. The
  // outline, art and epic effect calls leave no entry.
  std::vector<std::string> effects;
  bool showMax = false;
  std::shared_ptr<Card> bound;
  // Counts the Init calls, so a test can tell one binding from a repeated one that `bound` alone
  // would hide.
  int inits = 0;

  engine::Transform* Transform() override { return &transform(); }
  Game::Cards::ICardIconRenderer* BuffRenderer() override { return nullptr; }
  bool ShowMaxHealth() const override { return showMax; }
  void SetShowMaxHealth(bool value) override { showMax = value; }
  // The view shares ownership, so the bound card lives at least as long as this view holds it.
  void Init(std::shared_ptr<Card> card) override {
    bound = std::move(card);
    ++inits;
  }
  void SetCardArt(std::shared_ptr<engine::Sprite>) override {}
  // Keeps the first three characters of the red value, cut and not rounded: 1.0 becomes "flash
  // 1.0" and 0.25 becomes "flash 0.2". Green and blue are not recorded.
  void Flash(const engine::Color& c, float, float, float) override {
    effects.push_back("flash " + std::to_string(c.r).substr(0, 3));
  }
  void Flash(const std::string&, float, float, float) override {}
  void PlayDeathAnimation() override { effects.push_back("death"); }
  void Shake() override { effects.push_back("shake"); }
  void SetOutlineActive(bool) override {}
  void SetDottedOutlineActive(bool) override {}
  void SetDottedOutlineColor(const engine::Color&) override {}
  void EpicEffect() override {}
  // Writes the same entry whatever colour is passed, so it proves the call and not the colour.
  void SetCostTextColor(const engine::Color&) override { effects.push_back("cost white"); }
  void ResetPos() override { transform().SetLocalPosition(glm::vec3(0.0f)); }
};

struct ShownText {
  std::string content;
  std::string color;
  bool up = true;
  bool operator==(const ShownText&) const = default;
};
// Lets the test library print readable texts when a comparison of ShownText values fails. It has
// to stay in the type's namespace to be found.
inline std::ostream& operator<<(std::ostream& out, const ShownText& t) {
  return out << t.content << " " << t.color << (t.up ? " up" : " down");
}

class RecordingFloatText : public Game::Cards::IFloatTextService {
 public:
  std::vector<ShownText> texts;
  void DisplaySingleText(engine::Transform* target, const std::string& content, const std::string& colorStr,
                         Game::Cards::FloatTextAnim anim) override {
    // A call without a target leaves no entry, so a recorded text also proves that there was an
    // object to show it on.
    if (target) texts.push_back({content, colorStr, anim == Game::Cards::FloatTextAnim::TextUp});
  }
  void DisplayBuffDelta(engine::Transform* target, Game::Cards::Buff::CardBuff* buff, int delta,
                        Game::Cards::FloatTextAnim anim) override {
    // Shares the list with plain texts: a delta of -1 is stored as content "buff -1", and the
    // colour field carries the name of the buff's skill asset.
    if (target && buff)
      texts.push_back({"buff " + std::to_string(delta), buff->SkillSO->name, anim == Game::Cards::FloatTextAnim::TextUp});
  }
};

// These five add nothing to the base class. Being separate types, they can be registered under
// separate names and told apart by type.
class PlainSkill : public Game::Cards::Skill::CardSkillBase {};
class LoopSkill : public Game::Cards::Skill::CardSkillBase {};
class LoyaltyTag : public Game::Cards::Skill::CardSkillBase {};
class ExhaustTag : public Game::Cards::Skill::CardSkillBase {};
class RangeTag : public Game::Cards::Skill::CardSkillBase {};

// Records its hooks in one shared log, with the card's health when each ran.
class WatcherSkill : public Game::Cards::Skill::CardSkillBase {
 public:
  // Static because the skill objects are created through the class registry, out of a test's
  // reach. Every watcher on the board writes here, so entries of several cards mix in the order of
  // their hooks.
  static inline std::vector<std::string> log;
  engine::Routine OnAfterHurt(std::shared_ptr<AttackData> data, CardDriver*) override {
    // Health is read while the hook runs, so a card left with 1 after a hit of 2 logs "afterHurt
    // hp 1 final 2".
    log.push_back("afterHurt hp " + std::to_string(card->cardData->Health()) + " final " +
                  std::to_string(data->FinalDamage));
    co_return;
  }
  engine::Routine OnCardKilled(CardDriver*) override {
    log.push_back("killed");
    co_return;
  }
  engine::Routine OnCardDisplay(CardDriver*) override {
    log.push_back("display");
    co_return;
  }
};

// Builder of the "Card" template. The view sits on a child object, so resetting its local position
// brings it back onto the driver. ViewOf relies on the view being a RecordingView.
inline void BuildTestCard(engine::GameObject& root) {
  auto* driver = root.AddComponent<CardDriver>();
  engine::GameObject* viewObject = engine::GameObject::Create("View", &root.transform());
  driver->CardView = viewObject->AddComponent<RecordingView>();
  auto* animator = viewObject->AddComponent<engine::anim::Animator>();
  animator->AddState("Idle", engine::anim::AnimationClip(1.0f, true));
  animator->AddState("Float", engine::anim::AnimationClip(1.0f, true));
}

class CardBoardTest : public testsupport::EngineTest {
 protected:
  template <class T>
  static void RegisterSkill(const std::string& name) {
    // Adds the namespace part of the name: "CS_Loop" is registered as "Game.Cards.Skill.CS_Loop".
    engine::ClassRegistry::Register<T, Game::Cards::Skill::CardSkillBase>("Game.Cards.Skill." + name);
  }

  void SetUp() override {
    EngineTest::SetUp();
    RegisterSkill<PlainSkill>("CS_Attack");
    RegisterSkill<RangeTag>("TAG_AttackRange");
    RegisterSkill<LoopSkill>("CS_Loop");
    RegisterSkill<LoyaltyTag>("TAG_Loyalty");
    RegisterSkill<ExhaustTag>("TAG_Exhaust");
    RegisterSkill<WatcherSkill>("CS_Watcher");
    Game::Cards::RegisterCardClasses();
    // The base usage class itself is registered under this name, so cards with that usage get its
    // default behaviour.
    engine::ClassRegistry::Register<Game::Cards::Usage::CardUsage, Game::Cards::Usage::CardUsage>(
        "Game.Cards.Usage.Usage_Display");
    // Read before the content set is switched; afterwards it would be the fixture folder, and
    // TearDown would restore the wrong root.
    previousRoot_ = engine::Paths::AssetRoot();
    cardtests::UseContentSet("card_board");
    engine::Templates::Register("Card", BuildTestCard);
    ASSERT_TRUE(Game::Cards::CardFactory::LoadResources());
    engine::World::BeginBatch();
    engine::GameObject::Create("GameManager")->AddComponent<Quillmoor::GameManager>();
    audio = engine::GameObject::Create("Audio3DManager")->AddComponent<Quillmoor::Audio::Audio3DManager>();
    engine::World::EndBatch();
    // The log is static and outlives each test, so it is emptied here.
    WatcherSkill::log.clear();
  }

  void TearDown() override {
    engine::Paths::SetAssetRoot(previousRoot_);
    EngineTest::TearDown();
  }

  // The sound keys of the content set now in use.
  void ReloadSoundKeys() {
    // The old manager goes first and its static state is reset, so that the new one starts from
    // the content set in use. A copy of the `audio` pointer taken before this call must not be
    // used afterwards.
    engine::Destroy(audio->gameObject());
    Quillmoor::Audio::Audio3DManager::ResetStatics();
    engine::World::BeginBatch();
    audio = engine::GameObject::Create("Audio3DManager")->AddComponent<Quillmoor::Audio::Audio3DManager>();
    engine::World::EndBatch();
  }

  // A world object for a fresh card of that type.
  static CardDriver* MakeDriver(CardType type, bool isEnemy = false) {
    return Game::Cards::CardFactory::CreateCardDriver(Game::Cards::CardFactory::CreateCard(type, isEnemy));
  }
  // The cast is unchecked: it holds for drivers made from the template registered in SetUp and for
  // no other kind of view.
  static RecordingView& ViewOf(CardDriver& driver) { return *static_cast<RecordingView*>(driver.CardView); }

  // Volumes of the sound sources playing now.
  std::vector<float> PlayingVolumes() const {
    std::vector<float> volumes;
    for (engine::AudioSource* source : audio->gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
      if (source->isPlaying()) volumes.push_back(source->volume);
    return volumes;
  }

  // Declared before the scoped service that points to it. Members are destroyed in reverse order,
  // so the service is withdrawn while the recorder still exists.
  RecordingFloatText floatText;
  Quillmoor::ScopedService<Game::Cards::IFloatTextService> floatTextService_{&floatText};
  Quillmoor::Audio::Audio3DManager* audio = nullptr;
  std::filesystem::path previousRoot_;
};

}  // namespace boardtests
