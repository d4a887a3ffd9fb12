// Gives this folder's components the names by which scenes use them.
#pragma once

namespace marlune {

void RegisterDataComponents();

}  // namespace marlune
