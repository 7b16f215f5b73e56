#pragma once
// FindNearEnd: the position of a value in a long vector, searched from both
// ends at once. Children and controls come and go mostly at one end or the
// other of their lists (the newest on top, the oldest at the bottom), so
// either end finds them in a few steps where a search from the front would
// pass over thousands.

#include <cstddef>
#include <vector>

namespace vcl {

// An iterator to the first element equal to Value from the nearer end (any
// one of them when the value is there more than once); List.end() when it is
// not there.
template <class T, class U>
typename std::vector<T>::iterator FindNearEnd(std::vector<T>& List, const U& Value) {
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

template <class T, class U>
typename std::vector<T>::const_iterator FindNearEnd(const std::vector<T>& List, const U& Value) {
    return FindNearEnd(const_cast<std::vector<T>&>(List), Value);
}

} // namespace vcl
