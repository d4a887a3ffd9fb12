#pragma once

namespace marlune {

void RegisterSocialComponents();

}  // namespace marlune
