// The small steps the skill cards that act on board cards share: who may be
// aimed at, the flash colours and timing, the shake, the sounds, the hit of a
// skill, the living cards of a side, and buff layers that never leave a buff
// standing at 0. Each step checks for a missing card, view or manager itself.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "engine/render/Color.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards {
class CardDriverRef;
namespace Buff {
class CardBuff;
}
}  // namespace Game::Cards


namespace Game::Cards::Usage::TargetSteps {

inline constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr const char* PoisonColor = "#b62ea0ff";
inline constexpr const char* Draw2Sound = "draw2";
inline constexpr const char* ElectricitySound = "Electricity";
inline constexpr const char* BonkSound = "bonk";

inline constexpr const char* PowerBuff = "Power";
inline constexpr const char* VenomBuff = "Venom";
inline constexpr const char* ElectricityBuff = "Electricity";

using Steps::IsFriend;
using Steps::IsFriendCreature;
bool IsEnemy(const Card* card);
bool IsEnemyCreature(const Card* card);
using Steps::IsCreature;

// The driver exists and still holds a card.
bool Holds(const CardDriver* driver);

// In 0.1 s, hold 0.2 s, out 0.2 s.
void Flash(CardDriver* driver, const engine::Color& color);
void FlashPoison(CardDriver* driver);
void Shake(CardDriver* driver);
inline void PlaySound(const std::string& key, const glm::vec3& position, float volume) {
  Steps::PlayAt(key, position, volume);
}
// "draw2" at the card, volume 0.4.
void Draw2At(CardDriver* driver);
// "Electricity" at the world origin, volume 1.
void ElectricitySoundAtOrigin();

// Adds the layers; none are asked for 0, and a buff that the sum leaves at 0
// layers goes (on the next frame, as every emptied buff does).
std::shared_ptr<Buff::CardBuff> AddLayers(CardDriver* driver, const std::string& buffName, int layers);
// The layers of the buff class the card holds; 0 without it.
template <class T>
int LayersOf(const CardDriver* driver) {
  if (!Holds(driver) || !driver->GetCard()->SkillManager()) return 0;
  return driver->GetCard()->SkillManager()->GetbuffLayer<T>();
}

// A skill hit from the played card's object, taken weakly at the start of the
// effect: that object goes at the end of the effect's first frame.
void Hit(const CardDriverRef& attacker, CardDriver* target, int damage, std::function<void(CardDriver*)> onKill = {},
         bool ignoreArmor = false);

// The living cards of a side on the board, in cell order.
std::vector<CardDriver*> LivingEnemies();
std::vector<CardDriver*> LivingFriendCreatures();

}  // namespace Game::Cards::Usage::TargetSteps
