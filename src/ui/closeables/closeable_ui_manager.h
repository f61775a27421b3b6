#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

#include <vector>

namespace Fennowick
{

/// What the stack knows of a panel or popup.
class ICloseable
{
public:
    virtual ~ICloseable() = default;

    Event<ICloseable&> OnClose;
    /// The stack's count of openings when this one last joined it.
    int Opening = 0;

    virtual bool CanClose() const = 0;
    virtual bool IsOpen() const = 0;
    /// Asks the stack to close it.
    virtual void Close() = 0;
    /// The stack's order to go now.
    virtual void OnClosed() = 0;
};

/// What the player answers with a tap over the panels though it is no closeable, such as a reward reveal. Nothing
/// counts it as an open panel; but while no closeable has opened since it came, it is on top, and the back key acts on
/// it instead of closing what lies beneath or asking whether to leave.
class IBackKeyAnswer
{
public:
    virtual ~IBackKeyAnswer() = default;

    /// Does what a tap on its button does.
    virtual void PressBack() = 0;
};

class ICloseableUIManager
{
public:
    virtual ~ICloseableUIManager() = default;

    /// At the end of every close operation, also a refused one.
    Event<> OnClosed;
    /// The back key found nothing to close.
    Event<> OnEmptyClose;

    bool HandleBackButton = true;

    bool AnyCloseableOpen() const { return OpenCloseableCount() > 0; }
    virtual int OpenCloseableCount() const = 0;
    /// The top of the stack, or null.
    virtual ICloseable* CurrentOpen() const = 0;
    /// Grows with every closeable that joins the stack. Taken as a mark, it tells what opened after that moment.
    int Openings() const { return openings; }
    /// Those on the stack that joined after `mark`, bottom first.
    virtual std::vector<ICloseable*> OpenedSince(int mark) const = 0;

    /// What the back key does: it acts on the answer on top, else closes the top of the stack, else asks to leave.
    virtual void Back() = 0;
    /// The top of the stack, or, with nothing to close, `OnEmptyClose`.
    virtual void Close() = 0;
    /// Closing from the top down stops at the first closeable that refuses, or whose closing opens another.
    virtual void Close(ICloseable& closeable, bool closeEverythingOnTop) = 0;
    virtual void CloseAll() = 0;
    virtual void Open(ICloseable* closeable) = 0;
    /// It has come, or come again, over whatever is open now. It is an `Object`, and counts until withdrawn or ended.
    virtual void Answer(IBackKeyAnswer& answer) = 0;
    virtual void Withdraw(const IBackKeyAnswer& answer) = 0;

protected:
    int openings = 0;
};

/// The session's stack of open panels and popups. The back key closes its top.
class CloseableUIManager : public Component, public ICloseableUIManager
{
public:
    int OpenCloseableCount() const override;
    ICloseable* CurrentOpen() const override;
    std::vector<ICloseable*> OpenedSince(int mark) const override;

    void Back() override;
    void Close() override;
    void Close(ICloseable& closeable, bool closeEverythingOnTop) override;
    void CloseAll() override;
    void Open(ICloseable* closeable) override;
    void Answer(IBackKeyAnswer& answer) override;
    void Withdraw(const IBackKeyAnswer& answer) override;

private:
    void Update() override;

    bool Holds(const ICloseable* closeable) const;
    void Push(ICloseable* closeable);
    void Remove(const ICloseable& closeable);
    /// Tells whether it went.
    bool TryClose(ICloseable& candidate);

    /// Bottom first. One that was destroyed while it refused to close leaves an empty handle, which counts for nothing.
    std::vector<Handle<ICloseable>> closeables;
    /// What opened during a close operation; it goes on top when that has ended.
    std::vector<Handle<ICloseable>> closeablesSupport;
    bool isClosingUI = false;
    /// The one whose `OnClosed` runs at this moment.
    const ICloseable* closingUI = nullptr;

    struct WaitingAnswer
    {
        Handle<IBackKeyAnswer> Answer;
        /// The count of openings when it came.
        int Arrival = 0;
    };
    /// In the order they came.
    std::vector<WaitingAnswer> answers;
};

}
