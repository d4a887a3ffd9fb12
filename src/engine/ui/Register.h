#pragma once

namespace marlune {

void RegisterUiComponents();

}  // namespace marlune
