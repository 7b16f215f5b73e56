/*
 * Keeps one list of conversion pairs for the whole program, keyed by the address of the type
 * information, and supplies the table searches that a registered map runs on. Registering a type
 * replaces its earlier pair. The Find functions hand out copies, which stay usable after the type
 * is unregistered.
 */
#include "classes/IdentMaps.h"

#include "classes/Identifiers.h"

#include <algorithm>
#include <vector>

namespace vcl {

namespace {

struct TIntegerConsts {
    const TTypeInfo* Type;
    TIdentToInt ToInt;
    TIntToIdent ToIdent;
};

// Created on first use, so static initialisers elsewhere can register whatever order they run in.
std::vector<TIntegerConsts>& Registry() {
    static std::vector<TIntegerConsts> List;
    return List;
}

// The pointer leads into the vector and holds only until the list next changes; callers copy from
// it at once.
const TIntegerConsts* Find(const TTypeInfo* Type) {
    const auto& List = Registry();
    const auto Found = std::find_if(List.rbegin(), List.rend(),
                                    [&](const TIntegerConsts& C) { return C.Type == Type; });
    return Found == List.rend() ? nullptr : &*Found;
}

} // namespace

// Int is left alone when no name matches.
bool IdentToInt(std::string_view Ident, std::int32_t& Int, std::span<const TIdentMapEntry> Map) {
    for (const TIdentMapEntry& Entry : Map)
        if (SameIdent(Entry.Name, Ident)) {
            Int = Entry.Value;
            return true;
        }
    return false;
}

// Where several names share a value, the first in the table is the one written.
bool IntToIdent(std::int32_t Int, std::string& Ident, std::span<const TIdentMapEntry> Map) {
    for (const TIdentMapEntry& Entry : Map)
        if (Entry.Value == Int) {
            Ident = Entry.Name;
            return true;
        }
    return false;
}

void RegisterIntegerConsts(const TTypeInfo* IntegerType, TIdentToInt ToInt, TIntToIdent ToIdent) {
    // Keeps at most one entry for each type.
    UnRegisterIntegerConsts(IntegerType);
    Registry().push_back({IntegerType, std::move(ToInt), std::move(ToIdent)});
}

void RegisterIntegerConsts(const TTypeInfo* IntegerType, std::span<const TIdentMapEntry> Map) {
    RegisterIntegerConsts(
        IntegerType,
        [Map](std::string_view Ident, std::int32_t& Int) { return IdentToInt(Ident, Int, Map); },
        [Map](std::int32_t Int, std::string& Ident) { return IntToIdent(Int, Ident, Map); });
}

void UnRegisterIntegerConsts(const TTypeInfo* IntegerType) {
    std::erase_if(Registry(), [&](const TIntegerConsts& C) { return C.Type == IntegerType; });
}

TIdentToInt FindIdentToInt(const TTypeInfo* IntegerType) {
    const TIntegerConsts* Consts = Find(IntegerType);
    return Consts != nullptr ? Consts->ToInt : TIdentToInt();
}

TIntToIdent FindIntToIdent(const TTypeInfo* IntegerType) {
    const TIntegerConsts* Consts = Find(IntegerType);
    return Consts != nullptr ? Consts->ToIdent : TIntToIdent();
}

} // namespace vcl
