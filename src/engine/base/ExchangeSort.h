// Orders a list by exchanging each place with every later one that holds a smaller key. Unlike a stable sort it
// moves ties about, and lists that players have long seen in that order keep it.
#pragma once

#include <cstddef>
#include <utility>

namespace marlune {

template <class List, class Key>
void ExchangeSort(List& list, Key key) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            if (key(list[j]) < key(list[i])) {
                std::swap(list[i], list[j]);
            }
        }
    }
}

}  // namespace marlune
