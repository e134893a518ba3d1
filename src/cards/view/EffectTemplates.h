// The effect pictures that buffs and skills show by template path: the shield
// bubble and the ice block that lie over a card while their buff holds, and the
// one-shot lightning, hit spark and explosion that flare and fade on their own.
#pragma once
#include "engine/Behaviour.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Game::Cards {

// Grows a little and fades out over its life, then destroys its object.
class OneShotEffect : public engine::Behaviour {
 public:
  engine::SpriteRenderer* sprite = nullptr;
  float lifetime = 0.5f;
  float growth = 0.3f;  // extra scale reached at the end

  void Start() override;
  void Update() override;

 private:
  float age_ = 0.0f;
  float startScale_ = 1.0f;
};

struct EffectTemplates {
  static constexpr const char* ShieldPath = "CardEffect/BufferEffect";
  static constexpr const char* IcePath = "CardEffect/IceEffect";
  static constexpr const char* LightningPath = "CardEffect/ElectricDeathBlue";
  static constexpr const char* HitPath = "CardEffect/HitParticle";
  static constexpr const char* ExplosionPath = "CardEffect/ExplosionFireballFire";
  static constexpr const char* Folder = "Textures/Effect/";

  static void Register();

  static void BuildShield(engine::GameObject& root);
  static void BuildIce(engine::GameObject& root);
  static void BuildLightning(engine::GameObject& root);
  static void BuildHit(engine::GameObject& root);
  static void BuildExplosion(engine::GameObject& root);
};

}  // namespace Game::Cards
