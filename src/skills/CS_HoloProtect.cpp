#include "skills/CS_HoloProtect.h"

#include <cstdio>

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {
namespace {

// A version-4 id drawn from the shared generator, so that a battle with
// protectors replays from its seed and a resumed run makes the same marks.
std::string NewGuid() {
  auto draw64 = [] {
    const std::uint64_t high = engine::Random::NextUInt();  // drawn first: the order is part of the replay
    return (high << 32) | engine::Random::NextUInt();
  };
  const std::uint64_t hi = (draw64() & 0xFFFFFFFFFFFF0FFFull) | 0x4000ull;
  const std::uint64_t lo = (draw64() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
  return text;
}

}  // namespace

engine::Routine CS_HoloProtect::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

void CS_HoloProtect::OnAdd() { guid = NewGuid(); }

void CS_HoloProtect::OnDriverBind(CardDriver* driver) {
  thisDriver = driver;
  if (!driver) return;
  driver->OnCardGridChange.AddListener(Quillmoor::Bind<&CS_HoloProtect::OnCardGridChange>(this));
  // Granted to a card already standing on the board: its row is protected at once.
  if (driver->TargetGrid()) OnCardGridChange(nullptr, driver->TargetGrid());
}

void CS_HoloProtect::OnDriverDisBind(CardDriver* driver) {
  if (driver) {
    driver->OnCardGridChange.RemoveListener(Quillmoor::Bind<&CS_HoloProtect::OnCardGridChange>(this));
    // A protector unbound while still standing (killed, merged, the skill taken
    // off) must not leave its marks and listeners on the row behind it.
    OnCardGridChange(driver->TargetGrid(), nullptr);
  }
  if (thisDriver == driver) thisDriver = nullptr;
}

std::vector<CardGrid*> CS_HoloProtect::GetGridsInTheSameRow(CardGrid* grid) {
  std::vector<CardGrid*> cells;
  auto* manager = Game::Scene::Battle::GridManager::Instance();
  if (!grid || !manager) return cells;
  for (int col = 0; col < manager->Width(); ++col)
    if (CardGrid* cell = manager->GetGrid(grid->Row, col); cell && cell != grid) cells.push_back(cell);
  return cells;
}

void CS_HoloProtect::OnCardGridChange(CardGrid* oldGrid, CardGrid* newGrid) {
  const std::string mark = MarkName();
  for (CardGrid* cell : GetGridsInTheSameRow(oldGrid)) cell->RemoveGridMark(mark);
  for (CardGrid* cell : GetGridsInTheSameRow(newGrid))
    cell->AddGridMark(mark, [this](CardDriver* d) { OnCardEnter(d); }, [this](CardDriver* d) { OnCardExit(d); });
}

bool CS_HoloProtect::IsTargetCard(Card* other) {
  if (!other || !card) return false;
  if (other->SkillManager() && other->SkillManager()->IsContainsSkill(typeid(CS_HoloProtect))) return false;
  return other->IsTheSameForce(*card);
}

void CS_HoloProtect::OnCardEnter(CardDriver* driver) {
  if (!driver || !IsTargetCard(driver->GetCard())) return;
  engine::Log::Info(driver->GetCard()->ToString() + "Enter");
  Effects::ShowText(driver, "全息护佑", "#79d2ffff");
  driver->GetCard()->OnHurt().AddListener(Quillmoor::Bind<&CS_HoloProtect::BeforeHurt>(this), 0);
}

void CS_HoloProtect::OnCardExit(CardDriver* driver) {
  if (!driver || !IsTargetCard(driver->GetCard())) return;
  engine::Log::Info(driver->GetCard()->ToString() + "Exit");
  driver->GetCard()->OnHurt().RemoveListener(Quillmoor::Bind<&CS_HoloProtect::BeforeHurt>(this));
}

engine::Routine CS_HoloProtect::BeforeHurt(std::shared_ptr<AttackData> data, CardDriver* hurt) {
  if (!thisDriver || !data || data->Damage == 0) return {};
  // Asked again at the hit: the card may have become a protector or changed side since it entered.
  if (!hurt || !IsTargetCard(hurt->GetCard())) return {};
  if (!thisDriver->IsDead()) thisDriver->Hurt(std::make_shared<AttackData>(*data));
  data->Damage = 0;
  return {};
}

}  // namespace Game::Cards::Skill
