#pragma once
// The registry of classes the form streams and layout files create by name.
// Names compare without regard to case.

#include "classes/ObjectModel.h"

#include <initializer_list>
#include <string_view>

namespace vcl {

// Registering a class again does nothing; another class of the same name raises
// EFilerError "A class named <name> already exists".
void RegisterClass(TClass AClass);
void RegisterClasses(std::initializer_list<TClass> Classes);
void UnRegisterClass(TClass AClass);
void UnRegisterClasses(std::initializer_list<TClass> Classes);

// Null when no class of that name is registered.
TClass GetClass(std::string_view ClassName);
// Raises EClassNotFound "Class <name> not found".
TClass FindClass(std::string_view ClassName);

} // namespace vcl
