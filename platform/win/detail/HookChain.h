#pragma once
// The WH_GETMESSAGE hook chain. Hooks may be installed and removed while the
// chain runs: removal only marks an entry, which is erased once no chain call
// is running.

#include <vector>

#include "win/WinTypes.h"

namespace win::detail {

class THookChain {
public:
    HHOOK Add(HOOKPROC Proc);
    bool Remove(HHOOK Hook);
    // Runs the chain from its head on Msg.
    void Call(int Code, WPARAM Remove, MSG& Msg);
    // The next live hook after Hook, called; 0 at the end.
    LRESULT CallNext(HHOOK Hook, int Code, WPARAM WParam, LPARAM LParam);
    bool Empty() const;

private:
    struct TEntry {
        HHOOK Handle;
        HOOKPROC Proc = nullptr;
        bool Alive = true;
    };
    LRESULT CallFrom(std::size_t Index, int Code, WPARAM WParam, LPARAM LParam);
    void Sweep();

    std::vector<TEntry> FEntries; // head first
    std::uint32_t FNextId = 1;
    int FDepth = 0;
};

} // namespace win::detail
