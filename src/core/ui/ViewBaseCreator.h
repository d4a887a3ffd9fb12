// A creator opens and closes a shared screen on client events. GameMain owns and binds the creators that src/app lists.
#pragma once

#include "core/bus/GameMessageDefine.h"
#include "core/bus/IBindable.h"
#include "core/ui/ScreenSlot.h"

namespace marlune {

class ViewBaseCreator : public IBindable {
public:
    void isBind(bool isbind) { bindValid = isbind; }
    bool isBindValid() const override { return bindValid; }

private:
    bool bindValid = true;
};

// The usual creator, with one screen and two events. A subclass needs only a constructor.
class SingleScreenCreator : public ViewBaseCreator {
public:
    SingleScreenCreator(int openEvent, int closeEvent, ScreenSlot screen)
        : m_Screen(std::move(screen)), m_OpenEvent(openEvent), m_CloseEvent(closeEvent) {}

    HandlerTable Handlers() override;

protected:
    virtual void Open(const Message&) { m_Screen.Show(); }
    virtual void Close(const Message&) { m_Screen.Close(); }

    ScreenSlot m_Screen;

private:
    int m_OpenEvent;
    int m_CloseEvent;
};

}  // namespace marlune
