// Shared set-up of the card view tests: a small content set written to a
// temporary asset root (cards of each class and rarity, eight plain skills with
// icons, one hidden skill and a stacking buff), solid-colour frame pictures, the
// card templates, and helpers that make a world or a canvas card over a card.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "cards/Card.h"
#include "cards/CardClassRegistration.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillBase.h"
#include "cards/CardSkillManager.h"
#include "cards/CardUtils.h"
#include "cards/config/ConfigLoader.h"
#include "cards/view/CardTemplates.h"
#include "cards/view/CardUIRenderer.h"
#include "cards/view/CardView.h"
#include "cards/view/UICardDriver.h"
#include "engine/ClassRegistry.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Templates.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameManager.h"
#include "framework/event/EventMgr.h"
#include "support/EngineFixture.h"

namespace viewtests {

using Game::Cards::Card;
using Game::Cards::CardType;

// Each N gives a distinct C++ type, so every script name registered in SetUp gets a class of its
// own although the bodies are all empty.
template <int N>
class PlainSkill : public Game::Cards::Skill::CardSkillBase {};

// Each frame picture is one flat colour so that a test can tell which one is drawn.
struct FramePicture {
  // File name without folder or extension; WriteContent saves it as Textures/Card/<name>.png.
  const char* name;
  engine::Color color;
};
// No two entries share a colour. The closest, such as cardFront_Skill and cardFront_Skill_Rare,
// differ by 0.1 in each channel, well above the 0.01 and 0.03 tolerances of the tests. A new entry
// has to keep that distance.
inline const FramePicture kFramePictures[] = {
    {"cardFront_Plant_Normal", {0.2f, 0.8f, 0.2f, 1}}, {"cardFront_Plant_Rare", {0.2f, 0.4f, 1.0f, 1}},
    {"cardFront_Plant_Epic", {1.0f, 0.8f, 0.1f, 1}},   {"cardFront_Skill", {0.6f, 0.2f, 0.8f, 1}},
    {"cardFront_Skill_Rare", {0.5f, 0.3f, 0.9f, 1}},   {"cardFront_Skill_Epic", {0.9f, 0.3f, 0.9f, 1}},
    {"cardFront_Status", {0.5f, 0.5f, 0.5f, 1}},       {"cardFront_Enemy", {0.6f, 0.1f, 0.1f, 1}},
    {"cardBack_Plant", {0.1f, 0.3f, 0.1f, 1}},         {"cardBack_Plant_Blue", {0.1f, 0.1f, 0.5f, 1}},
    {"cardBack_Plant_Gold", {0.5f, 0.4f, 0.0f, 1}},
};

// SetUp builds the whole world of a test, so a test body only calls Make for a card and then
// WorldView or CanvasCard for something that shows it. A derived fixture that overrides SetUp or
// TearDown has to call the ones here as well.
class CardViewTest : public testsupport::EngineTest {
 protected:
  // The process id keeps test processes that run side by side apart. Tests within one process
  // share the path, which is why WriteContent empties it first.
  static std::filesystem::path Root() {
    return std::filesystem::temp_directory_path() / ("thornvale-card-views-" + std::to_string(::getpid()));
  }
  // The stream is a temporary, so the file is flushed and closed by the end of the statement and a
  // loader can read it straight after. An existing file is replaced.
  static void Write(const std::string& relative, const std::string& text) {
    auto path = Root() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  // Sizes are in pixels. Writing to a path a second time replaces the picture, which lets a test
  // swap the small default pictures for larger ones.
  static void WritePicture(const std::string& relative, int width, int height, const engine::Color& color) {
    auto path = Root() / relative;
    std::filesystem::create_directories(path.parent_path());
    engine::Texture texture(width, height);
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) texture.SetPixel(x, y, color);
    texture.SavePng(path.string());
  }
  // The arguments are pasted into the JSON as they are, without escaping, so they must hold no
  // quotes or backslashes. An empty icon stands for a skill without a picture.
  static std::string Skill(const std::string& script, bool hideIcon, bool isBuff, const std::string& icon) {
    return std::string(R"({"SkillName": "S", "SkillDescriptionFormat": "", "ScriptObject": ")") + script +
           R"(", "Priority": 0, "IsMergeable": false, "IsTagable": false, "IsBuff": )" + (isBuff ? "true" : "false") +
           R"(, "ShouldHideInfo": true, "ShouldHideIcon": )" + (hideIcon ? "true" : "false") + R"(, "Icon": ")" + icon +
           R"(", "Attribute": {"cardAttributes": []}})";
  }
  // The type also serves as the card's name. The sun cost is fixed at 2 for every card, and the
  // tests rely on that number.
  static std::string CardJson(const std::string& type, const std::string& cls, const std::string& rarity, int attack,
                              int health, int armour) {
    return R"({"CardType": ")" + type + R"(", "CardClass": ")" + cls + R"(", "CardRarity": ")" + rarity +
           R"(", "CardName": ")" + type + R"(", "sunCost": 2, "StartAttackDamage": )" + std::to_string(attack) +
           R"(, "StartHealth": )" + std::to_string(health) + R"(, "StartArmor": )" + std::to_string(armour) +
           R"(, "AttackRange": 3, "plantableGridTypList": ["lawn"], "cardSkills": [], "cardUsageConfig": "Display"})";
  }

  static void WriteContent() {
    std::filesystem::remove_all(Root());
    Write("UsageConfig/Display.json",
          R"({"ShouldDescribe": true, "Name": "Plant", "DescriptionFormat": "", "ScriptObject": "Usage_Display",
              "Attribute": {"cardAttributes": []}})");
    Write("StrColorSetting.json", R"({"replaceColorDic": {}})");
    Write("SkillConfig/Attack.json", Skill("CS_Attack", true, false, ""));
    Write("SkillConfig/AttackRange.json", Skill("TAG_AttackRange", true, false, ""));
    // Each ScriptObject must match a name registered in SetUp: Plain3.json names CS_Plain3, which
    // is registered with PlainSkill<3>. Raising the count here needs further registrations there.
    for (int i = 0; i < 8; ++i)
      Write("SkillConfig/Plain" + std::to_string(i) + ".json",
            Skill("CS_Plain" + std::to_string(i), false, false, "Icons/Plain"));
    Write("SkillConfig/Hidden.json", Skill("CS_Hidden", true, false, "Icons/Plain"));
    Write("SkillConfig/Power.json", Skill("Buff_Power", false, true, "Icons/Power"));
    WritePicture("Icons/Plain.png", 8, 8, {1, 1, 1, 1});
    WritePicture("Icons/Power.png", 8, 8, {1, 0, 0, 1});
    for (const char* badge : {"Outline", "DottedLine", "SunCost", "Defence", "Attack", "HeartSlot", "HeartFill",
                              "Highlight", "MergeLock", "ArmorEffect"})
      WritePicture(std::string("Textures/CardBadge/") + badge + ".png", 8, 8, {1, 1, 1, 0.5f});
    for (const FramePicture& picture : kFramePictures)
      WritePicture(std::string("Textures/Card/") + picture.name + ".png", 25, 35, picture.color);
    // The last three numbers are attack, health and armour. PeaShooter's 3, 6, 0 are the source of
    // the "3" and "6" the tests expect, and only Threepeater starts with armour, so changing a
    // value here breaks expectations in the test files.
    Write("CardConfig/PeaShooter.json", CardJson("PeaShooter", "Creature", "Normal", 3, 6, 0));
    Write("CardConfig/Repeater.json", CardJson("Repeater", "Creature", "Rare", 2, 4, 0));
    Write("CardConfig/Threepeater.json", CardJson("Threepeater", "Creature", "Epic", 4, 8, 2));
    Write("CardConfig/SunSlash.json", CardJson("SunSlash", "Skill", "Normal", 1, 1, 0));
    Write("CardConfig/NormalZombie.json", CardJson("NormalZombie", "Creature", "Normal", 1, 5, 0));
  }

  // The order matters: classes are registered and the files written before the asset root is
  // switched, and the loaders run only after that, because they read from the root.
  void SetUp() override {
    EngineTest::SetUp();
    // Fixed metrics keep text layout independent of a real font; TearDown switches them off again.
    engine::ui::GlyphCache::UseFixedMetrics(true);
    Quillmoor::Event::EventMgr::Init();
    // The second argument is a null pointer used only for its type. T is recovered from it, and
    // nothing is ever dereferenced.
    auto registerSkill = [](const std::string& name, auto* type) {
      using T = std::remove_pointer_t<decltype(type)>;
      // The configs carry the short name, while the registry gets the qualified one: CS_Attack is
      // registered as Game.Cards.Skill.CS_Attack.
      engine::ClassRegistry::Register<T, Game::Cards::Skill::CardSkillBase>("Game.Cards.Skill." + name, "");
    };
    registerSkill("CS_Attack", static_cast<PlainSkill<100>*>(nullptr));
    registerSkill("TAG_AttackRange", static_cast<PlainSkill<101>*>(nullptr));
    registerSkill("CS_Hidden", static_cast<PlainSkill<102>*>(nullptr));
    registerSkill("CS_Plain0", static_cast<PlainSkill<0>*>(nullptr));
    registerSkill("CS_Plain1", static_cast<PlainSkill<1>*>(nullptr));
    registerSkill("CS_Plain2", static_cast<PlainSkill<2>*>(nullptr));
    registerSkill("CS_Plain3", static_cast<PlainSkill<3>*>(nullptr));
    registerSkill("CS_Plain4", static_cast<PlainSkill<4>*>(nullptr));
    registerSkill("CS_Plain5", static_cast<PlainSkill<5>*>(nullptr));
    registerSkill("CS_Plain6", static_cast<PlainSkill<6>*>(nullptr));
    registerSkill("CS_Plain7", static_cast<PlainSkill<7>*>(nullptr));
    Game::Cards::RegisterCardClasses();
    WriteContent();
    // Saved before the switch so that TearDown can restore it; the root is global and would
    // otherwise still point at a deleted folder in the next test.
    previousRoot_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(Root());
    // The loader is reached through static calls and outlives a single test, so it is cleared
    // before it is filled.
    Game::Cards::ConfigLoader::Clear();
    Game::Cards::ConfigLoader::LoadSkillConfig();
    Game::Cards::ConfigLoader::LoadCardConfig();
    Game::Cards::CardUtils::ResetColorSetting();
    Game::Cards::CardTemplates::Register();
    engine::GameObject::Create("GameManager")->AddComponent<Quillmoor::GameManager>();
  }

  void TearDown() override {
    engine::Paths::SetAssetRoot(previousRoot_);
    engine::ui::GlyphCache::UseFixedMetrics(false);
    EngineTest::TearDown();
    std::error_code ignored;
    // The error_code overload reports a failed delete instead of throwing, so a leftover temporary
    // folder cannot fail a test.
    std::filesystem::remove_all(Root(), ignored);
  }

  static std::shared_ptr<Card> Make(CardType type, bool isEnemy = false) {
    return Game::Cards::CardFactory::CreateCard(type, isEnemy);
  }

  // A world card from the "Card" template, bound to the card.
  static Game::Cards::CardView* WorldView(const std::shared_ptr<Card>& card) {
    engine::GameObject* object = engine::Instantiate(*engine::Templates::Load(Game::Cards::CardTemplates::CardPath));
    // The view sits below the template's root. Tests that move or destroy the whole card therefore
    // go through the view's parent.
    auto* view = object->GetComponentInChildren<Game::Cards::CardView>();
    view->Init(card);
    return view;
  }

  // A canvas card from the "UI_Card" template on a screen canvas, bound to the card.
  Game::UI::UICardDriver* CanvasCard(const std::shared_ptr<Card>& card) {
    // Made on first use and shared by later canvas cards of the same test. GoogleTest builds a new
    // fixture object for each test, so the pointer starts as null again and never refers to an
    // earlier test's canvas.
    if (!canvas_) canvas_ = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    engine::GameObject* object =
        engine::Instantiate(*engine::Templates::Load(Game::Cards::CardTemplates::UICardPath), &canvas_->transform());
    auto* driver = object->GetComponent<Game::UI::UICardDriver>();
    driver->Init(card);
    return driver;
  }

  // A null part counts as inactive. Only the object's own flag is read, so a part under a
  // switched-off parent can still be reported as active.
  static bool Active(engine::Component* part) { return part && part->gameObject()->activeSelf(); }

  engine::ui::Canvas* canvas_ = nullptr;
  std::filesystem::path previousRoot_;
};

}  // namespace viewtests
