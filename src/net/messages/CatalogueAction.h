// The common form of the message classes: each one is a Layout, written and read by the one encoder and decoder of
// net/wire/Codec.h.
#pragma once

#include "net/GameAction.h"
#include "net/wire/Layout.h"

namespace marlune {

class LayoutAction : public GameAction {
public:
    using GameAction::GameAction;

    const ActionResult& GetResponseData() const override { return actionResult; }
    virtual const wire::Layout& MessageLayout() const = 0;

protected:
    void SendParameter(NetWriter& writer, const ActionParam& actionParam) override;
    // Each decode makes a fresh result.
    void DecodePackage(NetReader* reader) override;

    ActionResult actionResult;
};

// Derived is the message class of the number; it holds its own layout, so that the catalogue defines it by name.
template <class Derived, int Number>
class CatalogueAction : public LayoutAction {
public:
    static constexpr int ActionNumber = Number;

    CatalogueAction() : LayoutAction(Number) {}

    const wire::Layout& MessageLayout() const final { return Derived::layout; }
};

}  // namespace marlune
