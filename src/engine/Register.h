#pragma once

namespace marlune {

void RegisterEngineComponents();

}  // namespace marlune
