// Where the server's count of signed days leaves the last of them on a screen of day cells.
#pragma once

namespace marlune {

// The index of the last signed day's cell: -1, so no cell, when nothing is signed. A count below zero means none too.
constexpr int LastSignedDay(int daysSigned) {
    return daysSigned > 0 ? daysSigned - 1 : -1;
}

}  // namespace marlune
