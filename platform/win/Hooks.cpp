// The WH_GETMESSAGE hook chain and its public functions.

#include "win/Queue.h"
#include "win/detail/Internals.h"

namespace win {

namespace detail {

HHOOK THookChain::Add(HOOKPROC Proc) {
    HHOOK H(FNextId++);
    // The newest hook goes to the front and so runs first. One added while another hook runs is
    // not visited by the walk in progress.
    FEntries.insert(FEntries.begin(), TEntry{H, Proc, true});
    return H;
}

bool THookChain::Remove(HHOOK Hook) {
    for (TEntry& E : FEntries)
        if (E.Handle == Hook && E.Alive) {
            // The entry is only marked dead here, so a hook that removes itself while running can
            // still find its place in CallNext and pass the message on.
            E.Alive = false;
            Sweep();
            return true;
        }
    return false;
}

bool THookChain::Empty() const {
    for (const TEntry& E : FEntries)
        if (E.Alive) return false;
    return true;
}

void THookChain::Sweep() {
    if (FDepth == 0) std::erase_if(FEntries, [](const TEntry& E) { return !E.Alive; });
}

// Runs just the first live entry from Index on; the entries behind it run only if that procedure
// calls CallNextHookEx.
LRESULT THookChain::CallFrom(std::size_t Index, int Code, WPARAM WParam, LPARAM LParam) {
    for (; Index < FEntries.size(); ++Index)
        if (FEntries[Index].Alive) {
            HOOKPROC Proc = FEntries[Index].Proc;
            ++FDepth;
            // The destructor runs whether Proc returns or throws. Once the outermost call leaves,
            // the depth is 0 and Sweep can erase the dead entries.
            struct TLeave {
                THookChain& Chain;
                ~TLeave() {
                    --Chain.FDepth;
                    Chain.Sweep();
                }
            } Leave{*this};
            return Proc(Code, WParam, LParam);
        }
    return 0;
}

void THookChain::Call(int Code, WPARAM Remove, MSG& Msg) {
    CallFrom(0, Code, Remove, reinterpret_cast<LPARAM>(&Msg));
}

LRESULT THookChain::CallNext(HHOOK Hook, int Code, WPARAM WParam, LPARAM LParam) {
    // Searched by handle because Add shifts the indexes.
    for (std::size_t I = 0; I < FEntries.size(); ++I)
        if (FEntries[I].Handle == Hook) return CallFrom(I + 1, Code, WParam, LParam);
    return 0;
}

} // namespace detail

using namespace detail;

HHOOK SetWindowsHookEx(int Kind, HOOKPROC Proc, HINSTANCE, DWORD ThreadId) {
    if (Kind != WH_GETMESSAGE || !Proc || (ThreadId != 0 && ThreadId != GetCurrentThreadId()))
        return HHOOK();
    return Sys().Hooks.Add(Proc);
}

bool UnhookWindowsHookEx(HHOOK Hook) {
    return Sys().Hooks.Remove(Hook);
}

LRESULT CallNextHookEx(HHOOK Hook, int Code, WPARAM WParam, LPARAM LParam) {
    return Sys().Hooks.CallNext(Hook, Code, WParam, LParam);
}

} // namespace win
