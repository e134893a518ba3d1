// Registers the skill and tag classes under "Game.Cards.Skill." with their base
// chains, so that skill assets can name them and the cards code can ask whether
// a held skill is, or derives from, a given class. Called once at start-up.
#pragma once

namespace Game::Cards::Skill {

void RegisterSkillClasses();

}  // namespace Game::Cards::Skill
