#pragma once

namespace marlune {

void RegisterFishWorldComponents();

}  // namespace marlune
