// Ways to damage input.
#pragma once

#include <random>
#include <string>

#include "net/ActionParam.h"
#include "net/wire/Bytes.h"
#include "net/wire/Layout.h"

namespace marlune::soak {

// One to three changes: to a bit, a byte or a number, or a stretch that is cut, doubled or lost.
std::string MutateBytes(std::string bytes, std::mt19937_64& dice);
// Still well-formed, but with values that no sound server would send.
ActionResult MutateValue(const wire::Fields& fields, ActionResult record, std::mt19937_64& dice);
// Well-formed but for one list, whose records, many of them, end before their fields do.
Bytes CutRecords(wire::Fields fields, ActionResult record, std::mt19937_64& dice);
// A well-formed record of such values only, for a message of which no real one is at hand.
ActionResult InventRecord(const wire::Fields& fields, std::mt19937_64& dice);

}  // namespace marlune::soak
