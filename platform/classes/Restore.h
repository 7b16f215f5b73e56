#pragma once
// TRestore: keeps a member's value for the duration of a scope (the filer
// sets its current owner, root and component while it walks a component).

namespace vcl {

template <class T> class TRestore {
public:
    explicit TRestore(T& Field) : FField(Field), FSaved(Field) {}
    ~TRestore() { FField = FSaved; }
    TRestore(const TRestore&) = delete;
    TRestore& operator=(const TRestore&) = delete;

private:
    T& FField;
    T FSaved;
};

} // namespace vcl
