// Opens and closes the currency bar. In a scene where the bar is a fixture, it stays.
#pragma once

#include "core/ui/ViewBaseCreator.h"

namespace marlune {

class WealthViewCreator : public SingleScreenCreator {
public:
    WealthViewCreator();

private:
    void Close(const Message& msg) override;
};

}  // namespace marlune
