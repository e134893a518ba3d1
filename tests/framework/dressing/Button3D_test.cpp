// The table's clickable objects: hover glow, click, greying out, and the tint
// bookkeeping of their renderer groups.
#include "framework/dressing/Button3D.h"

#include <gmock/gmock.h>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/dressing/MapNodeObject.h"
#include "framework/dressing/RendererGroup.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;

// Red and blue are the tints the two parts start with, so a restore that mixed up the parts would
// show. White and black are the emission with the glow on and off, and grey is the tint of a
// disabled button.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
// Differs from the glow, the unlit black and the grey tint, so an emission that still reads as
// this value was not written by the button.
constexpr Color kPaint{0.3f, 0.3f, 0.3f, 1};

// A renderer with its own material and tint. (Every material of the engine has
// "_BaseColor", so the legacy "_Color" never takes the tint here.)
engine::MeshRenderer* TintedRenderer(engine::GameObject& parent, const std::string& property, const Color& tint) {
  engine::GameObject* child = engine::GameObject::Create("Part", &parent.transform());
  auto* renderer = child->AddComponent<engine::MeshRenderer>();
  auto material = engine::Material::Create("Lit");
  material->SetColor(property, tint);
  renderer->SetMaterial(material);
  return renderer;
}

class Button3DTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The button gets its renderer group, sound and click listener before the batch ends.
    engine::World::BeginBatch();
    audio = engine::GameObject::Create("Audio3DManager")->AddComponent<Quillmoor::Audio::Audio3DManager>();
    engine::GameObject* root = engine::GameObject::Create("Button");
    root->AddComponent<engine::anim::Animator>()->AddState(Button3D::ClickAnimation,
                                                            engine::anim::AnimationClip(0.5f, false));
    button = root->AddComponent<Button3D>();
    // The button owns the group, while the group's list holds plain pointers to renderers that
    // belong to child objects.
    button->rendererGroup = std::make_unique<RendererGroup>();
    a = TintedRenderer(*root, RendererGroup::BaseColorPropertyName, kRed);
    b = TintedRenderer(*root, RendererGroup::BaseColorPropertyName, kBlue);
    // The order matters: saved tints are matched to renderers by position, so index 0 is the red
    // part and index 1 the blue one.
    button->rendererGroup->allRenderers = {a, b};
    button->ClickSound = engine::AudioClip::Silent("click", 0.5f);
    button->OnClick.Add([this] { ++clicks; });
    engine::World::EndBatch();
  }
  // Matches by clip name across the sources under the manager, so it does not matter which of them
  // plays the sound. The clip is tested for null before its name is read.
  bool ClickSoundPlaying() const {
    for (auto* source : audio->gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
      if (source->isPlaying() && source->clip && source->clip->name() == "click") return true;
    return false;
  }

  Quillmoor::Audio::Audio3DManager* audio = nullptr;
  Button3D* button = nullptr;
  engine::MeshRenderer* a = nullptr;
  engine::MeshRenderer* b = nullptr;
  int clicks = 0;
};

// The rows are one continuous story on one button, so each starts from the state the row before
// left and they cannot be reordered. Hover and click work while the button is enabled. Disabling
// drops the glow and greys both parts, and enabling brings back red and blue but not the glow.
TEST_F(Button3DTest, HoverClickAndGreyingOutFollowTheInteractableState) {
  struct Row {
    const char* action;
    Color emission;  // of both parts
    Color tintA;
    Color tintB;
    // The running total, not the clicks of this row: it stays 1 through the click on the disabled
    // button and becomes 2 only in the last row.
    int clicks;
  };
  // The paint row makes a repeated disable visible. The first disable turns the emission black,
  // but the second leaves 0.3 grey in place, so it did nothing. It also must not save the grey
  // tints as the ones to restore, since the next enable still has to give red and blue.
  const Row rows[] = {
      {"enter", kWhite, kRed, kBlue, 0},     {"click", kWhite, kRed, kBlue, 1},
      {"exit", kBlack, kRed, kBlue, 1},      {"enter", kWhite, kRed, kBlue, 1},
      {"disable", kBlack, kGrey, kGrey, 1},  {"enter", kBlack, kGrey, kGrey, 1},
      {"click", kBlack, kGrey, kGrey, 1},    {"paint", kPaint, kGrey, kGrey, 1},
      {"disable", kPaint, kGrey, kGrey, 1},  {"exit", kBlack, kGrey, kGrey, 1},
      {"enable", kBlack, kRed, kBlue, 1},    {"enable", kBlack, kRed, kBlue, 1},
      {"click", kBlack, kRed, kBlue, 2},
  };
  engine::ui::PointerEventData pointer;
  for (const Row& row : rows) {
    const std::string action = row.action;
    if (action == "enter") button->OnPointerEnter(pointer);
    if (action == "exit") button->OnPointerExit(pointer);
    if (action == "click") button->OnPointerClick(pointer);
    if (action == "disable") button->SetInteractable(false);
    if (action == "enable") button->SetInteractable(true);
    // Writes through the group and past the button, so the button's own state does not change.
    if (action == "paint") button->rendererGroup->SetColor(button->EmissionPropertyName, kPaint);
    SCOPED_TRACE(testing::Message() << "after " << action << ", click " << clicks);
    EXPECT_EQ(a->material()->GetColor("_Emission"), row.emission);
    EXPECT_EQ(b->material()->GetColor("_Emission"), row.emission);
    EXPECT_EQ(a->material()->GetColor("_BaseColor"), row.tintA);
    EXPECT_EQ(b->material()->GetColor("_BaseColor"), row.tintB);
    EXPECT_EQ(clicks, row.clicks);
  }
}

// No frame is stepped between the click and the checks, so both the sound and the animation state
// must start inside the click call itself.
TEST_F(Button3DTest, AClickPlaysTheSoundAndTheAnimation) {
  engine::ui::PointerEventData pointer;
  button->OnPointerClick(pointer);
  EXPECT_TRUE(ClickSoundPlaying());
  EXPECT_EQ(button->gameObject()->GetComponent<engine::anim::Animator>()->CurrentState(), Button3D::ClickAnimation);
}

TEST_F(Button3DTest, TintsComeBackByIndexAndStopWhenTheSavedListEnds) {
  RendererGroup& group = *button->rendererGroup;
  EXPECT_EQ(group.GetTintColors(), (std::vector<Color>{kRed, kBlue}));
  // Taken before the third renderer joins, so it holds two colours.
  const std::vector<Color> saved = group.GetTintColors();
  engine::World::BeginBatch();
  engine::MeshRenderer* added = TintedRenderer(*button->gameObject(), RendererGroup::BaseColorPropertyName, kGrey);
  engine::World::EndBatch();
  // The list is now red, blue, null, grey. The null sits before the new renderer, so skipping it
  // moves grey from list index 3 to colour index 2.
  group.allRenderers.push_back(nullptr);
  group.allRenderers.push_back(added);
  EXPECT_EQ(group.GetTintColors(), (std::vector<Color>{kRed, kBlue, kGrey})) << "a missing renderer is skipped";
  // Blackens the renderers first, so the restored colours can be told from the one left alone.
  group.SetTintColor(kBlack);
  group.RestoreTintColors(&saved);
  EXPECT_EQ(group.GetTintColors(), (std::vector<Color>{kRed, kBlue, kBlack})) << "two saved, two restored";
  // A null list restores nothing and leaves the tints as they are.
  group.RestoreTintColors(nullptr);
  EXPECT_EQ(a->material()->GetColor("_BaseColor"), kRed);
}

// Does not use the fixture, so it resets the static state itself, before and after.
TEST(MapNodeObject, HighlightSetsTheBiasAndPutsTheOldValueBack) {
  testsupport::ResetStatics();
  engine::World::BeginBatch();
  engine::GameObject* node = engine::GameObject::Create("Node");
  auto* renderer = node->AddComponent<engine::MeshRenderer>();
  renderer->SetMaterial(engine::Material::Create("Lit"));
  // Neither 0 nor the highlight's 1, so the last check can only pass if the old value was
  // remembered.
  renderer->material()->SetFloat(MapNodeObject::BiasProperty, 0.25f);
  auto* highlight = node->AddComponent<MapNodeObject>();
  engine::World::EndBatch();
  engine::App::Step(1.0f / 60.0f);
  highlight->HighLight();
  EXPECT_EQ(renderer->material()->GetFloat(MapNodeObject::BiasProperty), 1.0f);
  highlight->DisableHighLight();
  EXPECT_EQ(renderer->material()->GetFloat(MapNodeObject::BiasProperty), 0.25f);
  testsupport::ResetStatics();
}

}  // namespace
