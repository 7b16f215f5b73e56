#pragma once
// FindNearEnd: the position of a value in a long list, searched from both
// ends at once. Children and controls come and go mostly at one end or the
// other of their lists (the newest on top, the oldest at the bottom), so
// either end finds them in a few steps where a search from the front would
// pass over thousands.

#include <cstddef>

namespace vcl {

// An iterator to the first element equal to Value from the nearer end (any
// one of them when the value is there more than once); List.end() when it is
// not there. List: a random-access sequence (std::vector, TTwoEndedVector).
template <class TList, class U>
auto FindNearEnd(TList& List, const U& Value) -> decltype(List.begin()) {
    std::size_t Front = 0;
    std::size_t Back = List.size();
    while (Front < Back) {
        if (List[Front] == Value) return List.begin() + std::ptrdiff_t(Front);
        --Back;
        if (List[Back] == Value) return List.begin() + std::ptrdiff_t(Back);
        ++Front;
    }
    return List.end();
}

} // namespace vcl
