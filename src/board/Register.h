#pragma once

namespace marlune {

void RegisterBoardComponents();

}  // namespace marlune
