/*
 * Describes each opponent's figure as a list of coloured boxes and registers a builder for it
 * under a template path. Looks holds the data, with Zombie and With composing the variants, and
 * Build turns one look into game objects under the given root. Build also gives the root an
 * animator whose "Hide" state sinks the figure.
 */
#include "events/dialogue/NPCFigures.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Game::Dialog {

namespace {

using engine::Color;
using engine::GameObject;

// One box of a figure, in the figure's space before its scale is applied. The name is a bare
// pointer kept by the registered builders, so it has to be a string literal or live as long.
struct Block {
  const char* name;
  glm::vec3 position;
  glm::vec3 size;
  Color color;
};

// The path is the one a definition's View names. The scale applies to the figure as a whole, so
// positions and sizes grow together: at 1.35 a head at height 2.65 sits at about 3.58.
struct Look {
  const char* path;
  float scale;
  std::vector<Block> blocks;
};

// The figure faces the player, who sits on its -z side.
std::vector<Block> Zombie(Color skin, Color coat, Color trousers) {
  // Depths on the face are layered so that parts do not share a surface. With boxes centred on
  // their positions, the head's front is at -0.475, the whites reach -0.51 and the pupils -0.54; a
  // deeper head would need all of them moved.
  const Color eye(0.12f, 0.1f, 0.08f, 1.0f), eyeWhite(0.95f, 0.93f, 0.8f, 1.0f);
  return {
      {"Legs", {0, 0.45f, 0}, {1.1f, 0.9f, 0.6f}, trousers},
      {"Body", {0, 1.45f, 0}, {1.5f, 1.3f, 0.75f}, coat},
      {"Tie", {0, 1.6f, -0.39f}, {0.16f, 0.8f, 0.04f}, Color(0.62f, 0.12f, 0.1f, 1.0f)},
      {"Head", {0, 2.65f, 0}, {1.05f, 1.0f, 0.95f}, skin},
      {"EyeWhiteL", {-0.24f, 2.78f, -0.49f}, {0.3f, 0.26f, 0.04f}, eyeWhite},
      {"EyeWhiteR", {0.26f, 2.72f, -0.49f}, {0.24f, 0.22f, 0.04f}, eyeWhite},
      {"EyeL", {-0.22f, 2.76f, -0.52f}, {0.1f, 0.1f, 0.04f}, eye},
      {"EyeR", {0.27f, 2.7f, -0.52f}, {0.09f, 0.09f, 0.04f}, eye},
      {"Mouth", {0.04f, 2.38f, -0.49f}, {0.5f, 0.1f, 0.04f}, Color(0.25f, 0.08f, 0.08f, 1.0f)},
      {"ArmL", {-0.95f, 1.75f, -0.45f}, {0.3f, 0.3f, 1.1f}, coat},
      {"ArmR", {0.95f, 1.65f, -0.45f}, {0.3f, 0.3f, 1.1f}, coat},
      {"HandL", {-0.95f, 1.75f, -1.05f}, {0.3f, 0.3f, 0.2f}, skin},
      {"HandR", {0.95f, 1.65f, -1.05f}, {0.3f, 0.3f, 0.2f}, skin},
  };
}

// Takes the base list by value and appends to that copy, so the extra parts are created after the
// body's.
std::vector<Block> With(std::vector<Block> blocks, const std::vector<Block>& more) {
  blocks.insert(blocks.end(), more.begin(), more.end());
  return blocks;
}

// Heights of added parts follow from the shared body, whose head ends at 2.65 + 0.5 = 3.15. The
// cone's base starts at 3.05, slightly inside the head, and its pieces then meet at 3.45, 3.65 and
// 3.95. Changing the head in Zombie means moving the bucket, cone, band and crown too.
std::vector<Look> Looks() {
  const Color zombieSkin(0.56f, 0.7f, 0.46f, 1.0f), coat(0.42f, 0.31f, 0.21f, 1.0f), trousers(0.22f, 0.24f, 0.33f, 1.0f);
  const Color metal(0.62f, 0.64f, 0.68f, 1.0f), cone(0.95f, 0.5f, 0.12f, 1.0f), stripe(0.96f, 0.94f, 0.9f, 1.0f);
  const Color gold(0.95f, 0.76f, 0.2f, 1.0f), cape(0.45f, 0.08f, 0.16f, 1.0f), steel(0.3f, 0.32f, 0.38f, 1.0f);
  return {
      {"NPC/Zombie", 1.0f, Zombie(zombieSkin, coat, trousers)},
      {"NPC/Zombie_tietong", 1.0f,
       With(Zombie(zombieSkin, coat, trousers), {{"Bucket", {0, 3.35f, 0}, {1.2f, 0.75f, 1.1f}, metal},
                                                 {"BucketRim", {0, 3.0f, 0}, {1.32f, 0.1f, 1.22f}, metal}})},
      {"NPC/Zombie_luzhang", 1.0f,
       With(Zombie(zombieSkin, coat, trousers), {{"ConeBase", {0, 3.25f, 0}, {1.0f, 0.4f, 1.0f}, cone},
                                                 {"ConeStripe", {0, 3.55f, 0}, {0.72f, 0.2f, 0.72f}, stripe},
                                                 {"ConeMiddle", {0, 3.8f, 0}, {0.55f, 0.3f, 0.55f}, cone},
                                                 {"ConeTip", {0, 4.1f, 0}, {0.28f, 0.3f, 0.28f}, cone}})},
      {"NPC/Elite", 1.15f,
       With(Zombie(Color(0.46f, 0.6f, 0.5f, 1.0f), steel, Color(0.16f, 0.16f, 0.2f, 1.0f)),
            {{"ShoulderL", {-0.9f, 2.15f, 0}, {0.6f, 0.25f, 0.8f}, metal},
             {"ShoulderR", {0.9f, 2.15f, 0}, {0.6f, 0.25f, 0.8f}, metal},
             {"Band", {0, 2.95f, 0}, {1.1f, 0.16f, 1.0f}, Color(0.8f, 0.1f, 0.1f, 1.0f)}})},
      {"NPC/Boss1", 1.35f,
       With(Zombie(Color(0.5f, 0.62f, 0.4f, 1.0f), cape, Color(0.18f, 0.1f, 0.14f, 1.0f)),
            {{"Crown", {0, 3.25f, 0}, {1.1f, 0.3f, 1.0f}, gold},
             {"CrownPeakL", {-0.4f, 3.5f, 0}, {0.2f, 0.3f, 0.2f}, gold},
             {"CrownPeakM", {0, 3.55f, 0}, {0.22f, 0.4f, 0.22f}, gold},
             {"CrownPeakR", {0.4f, 3.5f, 0}, {0.2f, 0.3f, 0.2f}, gold},
             {"Gem", {0, 3.27f, -0.52f}, {0.18f, 0.18f, 0.04f}, Color(0.2f, 0.5f, 0.95f, 1.0f)}})},
      {"NPC/Vashko", 1.0f,
       {{"Legs", {0, 0.45f, 0}, {1.0f, 0.9f, 0.6f}, Color(0.12f, 0.12f, 0.14f, 1.0f)},
        {"Body", {0, 1.45f, 0}, {1.4f, 1.3f, 0.7f}, Color(0.16f, 0.17f, 0.24f, 1.0f)},
        {"Shirt", {0, 1.7f, -0.36f}, {0.4f, 0.8f, 0.04f}, Color(0.92f, 0.92f, 0.9f, 1.0f)},
        {"Bow", {0, 2.03f, -0.39f}, {0.36f, 0.14f, 0.04f}, Color(0.7f, 0.1f, 0.12f, 1.0f)},
        {"Head", {0, 2.6f, 0}, {0.95f, 0.95f, 0.9f}, Color(0.94f, 0.78f, 0.64f, 1.0f)},
        {"EyeL", {-0.2f, 2.7f, -0.46f}, {0.12f, 0.08f, 0.04f}, Color(0.1f, 0.1f, 0.1f, 1.0f)},
        {"EyeR", {0.2f, 2.7f, -0.46f}, {0.12f, 0.08f, 0.04f}, Color(0.1f, 0.1f, 0.1f, 1.0f)},
        {"Moustache", {0, 2.42f, -0.46f}, {0.5f, 0.1f, 0.04f}, Color(0.25f, 0.16f, 0.1f, 1.0f)},
        {"HatBrim", {0, 3.1f, 0}, {1.3f, 0.08f, 1.2f}, Color(0.08f, 0.08f, 0.1f, 1.0f)},
        {"Hat", {0, 3.45f, 0}, {0.85f, 0.65f, 0.8f}, Color(0.08f, 0.08f, 0.1f, 1.0f)},
        {"ArmL", {-0.85f, 1.5f, 0}, {0.3f, 1.1f, 0.35f}, Color(0.16f, 0.17f, 0.24f, 1.0f)},
        {"ArmR", {0.85f, 1.5f, 0}, {0.3f, 1.1f, 0.35f}, Color(0.16f, 0.17f, 0.24f, 1.0f)}}},
  };
}

void Build(GameObject& root, const Look& look) {
  // The boxes hang from a child, not from the root, so scaling and sinking the figure leave the
  // root's own transform alone.
  GameObject* figure = GameObject::Create("Figure", &root.transform());
  figure->transform().SetLocalScale(glm::vec3(look.scale));
  for (const Block& block : look.blocks) {
    GameObject* part = GameObject::Create(block.name, &figure->transform());
    part->transform().SetLocalPosition(block.position);
    part->transform().SetLocalScale(block.size);
    auto* renderer = part->AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::Mesh::Box();
    // Created inside the loop because the colour is set on the material: one shared by the parts
    // would show the last block's colour on all of them.
    renderer->SetMaterial(engine::Material::Create("Lit"));
    renderer->material()->SetColor(block.color);
  }
  auto* animator = root.AddComponent<engine::anim::Animator>();
  // The callback keeps a Ref and looks it up on each call, so it does nothing once the figure can
  // no longer be found.
  engine::Ref<GameObject> sinking(figure);
  animator->BindVec3("Figure.localPosition", [sinking](const glm::vec3& at) {
    if (auto* live = sinking.Get()) live->transform().SetLocalPosition(at);
  });
  engine::anim::AnimationClip hide(1.0f, false);
  // The path has to match the one bound above, or the curve would drive nothing. Both keys are
  // positions under the root, outside the figure's own scale, so each look sinks by the same
  // HideDepth. The last key falls at 1.0, the length given to the clip.
  hide.AddVec3("Figure.localPosition",
               engine::anim::Keyframes<glm::vec3>({{0.0f, glm::vec3(0.0f)}, {1.0f, glm::vec3(0, -NPCFigures::HideDepth, 0)}},
                                                  engine::anim::KeyBlend::FlatTangents));
  animator->AddState("Hide", std::move(hide));
}

}  // namespace

// Each builder captures its look by value, because the list from Looks is gone when the loop ends
// and the builder may run much later.
void NPCFigures::RegisterTemplates() {
  for (const Look& look : Looks())
    engine::Templates::Register(look.path, [look](GameObject& root) { Build(root, look); });
}

}  // namespace Game::Dialog
