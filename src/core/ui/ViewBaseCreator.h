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
    // What is logged as the screen opens and as it closes, unless it is empty.
    struct LogLines {
        std::string open;
        std::string close;
    };

    SingleScreenCreator(int openEvent, int closeEvent, ScreenSlot screen, LogLines logLines = {})
        : m_Screen(std::move(screen)),
          m_OpenEvent(openEvent),
          m_CloseEvent(closeEvent),
          m_LogLines(std::move(logLines)) {}

    HandlerTable Handlers() override;

protected:
    virtual void Open(const Message&);
    virtual void Close(const Message&);

    ScreenSlot m_Screen;

private:
    int m_OpenEvent;
    int m_CloseEvent;
    LogLines m_LogLines;
};

}  // namespace marlune
