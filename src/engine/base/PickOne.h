// Draws one entry of a list, each with the same chance.
#pragma once

#include "engine/base/Random.h"

namespace marlune {

// Throws for an empty list.
template <class List>
typename List::value_type PickOne(const List& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

}  // namespace marlune
