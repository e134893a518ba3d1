// Skill probes shared by the card code. The add check asks a throwaway instance
// of a buff class whether the card may take more of it, without adding it.
#pragma once
#include <string>

namespace Game::Cards {

class Card;

class CardSkillUtils {
 public:
  // A class that is not a buff may always be added; a buff's probe, given the
  // card and its manager but no OnAdd, answers IsAbleToAdd. An unknown class
  // cannot be added.
  static bool IsAbleToAddBuff(const std::string& className, Card* card);
};

}  // namespace Game::Cards
