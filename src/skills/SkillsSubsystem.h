// Everything the skills register at start-up: the skill and tag classes.
#pragma once

namespace Game::Cards::Skill {

void RegisterSubsystem();

}  // namespace Game::Cards::Skill
