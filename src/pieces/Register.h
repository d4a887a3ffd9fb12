#pragma once

namespace marlune {

void RegisterPieceComponents();

}  // namespace marlune
