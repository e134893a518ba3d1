/*
 * Binds a handle to a driver's shared life record, and narrows it by a runtime cast where both
 * types are complete.
 */
#include "cards/CardDriverRef.h"

#include "cards/CardDriver.h"
#include "cards/ICardDriver.h"

namespace Game::Cards {

CardDriverRef::CardDriverRef(ICardDriver* driver) : life_(driver ? driver->DriverLife() : nullptr) {}

CardDriver* CardDriverRef::AsCardDriver() const { return dynamic_cast<CardDriver*>(Get()); }

}  // namespace Game::Cards
