// The tables that the game reads: ModelDataRoot::Instance().GetFishData().GetFishBaseInfo(id). Main thread only.
#pragma once

#include "core/Singleton.h"
#include "data/tables/GameTables.h"

namespace marlune {

class ModelDataRoot : public Singleton<ModelDataRoot>, public GameTables {};

}  // namespace marlune
