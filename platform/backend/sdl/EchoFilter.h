#pragma once
// Tells the window manager's moves and sizes from the echoes of our own
// requests: SDL reports every configuration the X server applied, also the
// ones we asked for, and often late (after later requests were made), so a
// report is ours when it matches a request not yet echoed.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace win::sdl::detail {

template <class T> class TEchoFilter {
public:
    // A request was made; its echo may come.
    void Expect(const T& Value) {
        if (FPending.size() == MaxPending) FPending.erase(FPending.begin());
        FPending.push_back(Value);
    }
    // True when Value echoes a pending request: that request and the ones made
    // before it are settled. False: someone else made the change.
    bool IsEcho(const T& Value) {
        auto It = std::find(FPending.begin(), FPending.end(), Value);
        if (It == FPending.end()) return false;
        FPending.erase(FPending.begin(), It + 1);
        return true;
    }
    std::size_t PendingCount() const { return FPending.size(); }

private:
    static constexpr std::size_t MaxPending = 32;
    std::vector<T> FPending;
};

} // namespace win::sdl::detail
