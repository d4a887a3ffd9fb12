#pragma once

namespace marlune {

void RegisterLevelComponents();

}  // namespace marlune
