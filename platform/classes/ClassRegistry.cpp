/*
 * Keeps one list of class pointers for the whole program, in order of registration. Registering
 * and finding both go through GetClass, so names are compared in one place.
 */
#include "classes/ClassRegistry.h"

#include "classes/Identifiers.h"
#include "rtl/Exceptions.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vcl {

namespace {
// The list is made on first use, so static initialisers in other files can register classes
// whatever order they run in.
std::vector<TClass>& Registry() {
    static std::vector<TClass> Classes;
    return Classes;
}
} // namespace

void RegisterClass(TClass AClass) {
    if (AClass == nullptr) return;
    if (TClass Known = GetClass(AClass->ClassName())) {
        if (Known == AClass) return;
        throw EFilerError("A class named " + AClass->ClassName() + " already exists");
    }
    Registry().push_back(AClass);
}

// Classes ahead of one that raises stay registered.
void RegisterClasses(std::initializer_list<TClass> Classes) {
    for (TClass AClass : Classes)
        RegisterClass(AClass);
}

void UnRegisterClass(TClass AClass) {
    std::erase(Registry(), AClass);
}

void UnRegisterClasses(std::initializer_list<TClass> Classes) {
    for (TClass AClass : Classes)
        UnRegisterClass(AClass);
}

TClass GetClass(std::string_view ClassName) {
    for (TClass AClass : Registry())
        if (SameIdent(AClass->ClassName(), ClassName)) return AClass;
    return nullptr;
}

// Raises where GetClass returns null.
TClass FindClass(std::string_view ClassName) {
    if (TClass AClass = GetClass(ClassName)) return AClass;
    throw EClassNotFound("Class " + std::string(ClassName) + " not found");
}

} // namespace vcl
