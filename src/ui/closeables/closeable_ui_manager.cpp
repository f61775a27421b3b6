/*
 * Keeps the open panels on a stack of handles and closes them from the top down. A closeable that
 * joins gets the next number of a running count; one that opens during a close operation waits in
 * `closeablesSupport` until the outermost `Close` ends. The back key compares that number with the
 * arrival of the latest waiting answer to tell which of the two is on top.
 */
#include "ui/closeables/closeable_ui_manager.h"

#include "engine/input/input.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <ranges>

namespace Fennowick
{

REGISTER_COMPONENT(CloseableUIManager);

namespace
{

bool Stands(const Handle<ICloseable>& entry)
{
    return static_cast<bool>(entry);
}

}

int CloseableUIManager::OpenCloseableCount() const
{
    return static_cast<int>(std::ranges::count_if(closeables, Stands));
}

ICloseable* CloseableUIManager::CurrentOpen() const
{
    const auto top = std::find_if(closeables.rbegin(), closeables.rend(), Stands);
    return top == closeables.rend() ? nullptr : top->Get();
}

std::vector<ICloseable*> CloseableUIManager::OpenedSince(int mark) const
{
    std::vector<ICloseable*> later;
    for (const Handle<ICloseable>& entry : closeables)
        if (entry && entry->Opening > mark)
            later.push_back(entry.Get());
    return later;
}

void CloseableUIManager::Update()
{
    // Nothing can be answered under a fade, so the back key must not open anything there.
    const UIManager* ui = UIManager::Current();
    if (HandleBackButton && Input::BackPressed() && !(ui && ui->Faded()))
        Back();
}

void CloseableUIManager::Back()
{
    // The last answer is dereferenced below without a check, so those that have ended must go
    // first.
    std::erase_if(answers, [](const WaitingAnswer& waiting) { return !waiting.Answer; });
    const ICloseable* top = CurrentOpen();
    // With equal numbers the answer is on top: one that came at count 3 lies over a panel with
    // `Opening` 3, while a panel opened afterwards has 4 and takes the back key itself.
    if (!answers.empty() && (!top || top->Opening <= answers.back().Arrival))
        answers.back().Answer->PressBack();
    else
        Close();
}

void CloseableUIManager::Answer(IBackKeyAnswer& answer)
{
    // An answer that comes again moves to the end with a fresh count instead of being listed
    // twice.
    Withdraw(answer);
    answers.push_back({answer, openings});
}

void CloseableUIManager::Withdraw(const IBackKeyAnswer& answer)
{
    std::erase_if(answers, [&answer](const WaitingAnswer& waiting) {
        return !waiting.Answer || waiting.Answer.Get() == &answer;
    });
}

void CloseableUIManager::Open(ICloseable* closeable)
{
    // One that opens itself again from its own close keeps its place, and so its count.
    if (closeable && closeable != closingUI && !Holds(closeable))
        closeable->Opening = ++openings;
    if (!closeable)
        Log::Exception(ArgumentError("Opening null closeable"));
    else if (!isClosingUI)
        Push(closeable);
    else if (!Holds(closeable))
        closeablesSupport.emplace_back(closeable);
}

void CloseableUIManager::Close()
{
    if (ICloseable* top = CurrentOpen())
        Close(*top, true);
    else
        OnEmptyClose.Raise();
}

void CloseableUIManager::CloseAll()
{
    // With an empty stack nothing happens; unlike `Close()`, this does not raise `OnEmptyClose`.
    if (const auto bottom = std::ranges::find_if(closeables, Stands); bottom != closeables.end())
        Close(**bottom, true);
}

void CloseableUIManager::Close(ICloseable& closeable, bool closeEverythingOnTop)
{
    // Whatever is being closed is already off the stack, so its own clean-up cannot close it twice.
    if (!Holds(&closeable))
        return;

    // A close called from within an `OnClosed` finds the flag set and leaves both the flag and the
    // waiting list to the outermost call.
    const bool isOutermost = !std::exchange(isClosingUI, true);
    if (closeEverythingOnTop)
    {
        bool goesOn = true;
        // `Holds` proves that a live entry exists, so `CurrentOpen` is not null here. Closing the
        // bottom one of three panels tries the third, the second, then the first; if the second
        // refuses, the third is gone and the other two stay.
        while (goesOn && Holds(&closeable))
            goesOn = TryClose(*CurrentOpen()) && closeablesSupport.empty();
    }
    else
    {
        Remove(closeable);
        TryClose(closeable);
    }

    if (isOutermost)
    {
        isClosingUI = false;
        // `Push` skips handles that have become empty and closeables already back on the stack.
        for (const Handle<ICloseable>& waiting : std::exchange(closeablesSupport, {}))
            Push(waiting.Get());
    }
    OnClosed.Raise();
}

bool CloseableUIManager::TryClose(ICloseable& candidate)
{
    const ICloseable* outer = closingUI;
    try
    {
        if (!candidate.CanClose())
            return false;
        Remove(candidate);
        closingUI = &candidate;
        candidate.OnClosed();
        closingUI = outer;
        // Still open after its own `OnClosed`, it has opened itself again: it returns to the
        // stack, and the false result stops the closing of those beneath.
        if (!candidate.IsOpen())
            return true;
        Push(&candidate);
    }
    catch (...)
    {
        closingUI = outer;
        Log::Error("Failed to close {}", ShortTypeName(typeid(candidate)));
        Log::Exception(std::current_exception());
    }
    return false;
}

bool CloseableUIManager::Holds(const ICloseable* closeable) const
{
    return std::ranges::find(closeables, closeable, &Handle<ICloseable>::Get) != closeables.end();
}

void CloseableUIManager::Push(ICloseable* closeable)
{
    if (closeable && !Holds(closeable))
        closeables.emplace_back(closeable);
}

void CloseableUIManager::Remove(const ICloseable& closeable)
{
    // Empty handles are swept out along the way.
    std::erase_if(closeables, [&closeable](const Handle<ICloseable>& entry) { return !entry || entry == &closeable; });
}

}
