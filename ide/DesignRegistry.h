#pragma once
// What packages register with the IDE host: component classes on pages of
// the component palette, component editors for classes (a class without one
// of its own gets its nearest ancestor's) and the palette pictures, named
// after their classes in capitals as the package's bitmap resources are.
// The registry lives until ClearDesignRegistry (the host unloading its
// packages).

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "classes/ObjectModel.h"
#include "ide/DesignIntf.h"

namespace vcl {
class TBitmap;
}

namespace fd {

// Makes an editor of one class for a component (a class reference of editors).
using TComponentEditorClass =
    std::function<std::unique_ptr<TComponentEditor>(vcl::TComponent*, IDesigner*)>;

template <class TEditor> TComponentEditorClass EditorClass() {
    return [](vcl::TComponent* Component, IDesigner* Designer) {
        return std::unique_ptr<TComponentEditor>(new TEditor(Component, Designer));
    };
}

struct TPalettePage {
    std::string Name;
    std::vector<vcl::TClass> Classes;
};

// Puts Classes on the palette page Page (made at the end when new; a class
// already on the page stays where it is) and registers them for the form
// streams, so a designed form that holds them can be read again.
void RegisterComponents(std::string_view Page, std::initializer_list<vcl::TClass> Classes);
// The pages in the order they were first named.
const std::vector<TPalettePage>& PalettePages();

// EditorClass edits ComponentClass and its descendants (a later registration
// for the same class replaces the earlier one).
void RegisterComponentEditor(vcl::TClass ComponentClass, TComponentEditorClass EditorClass);
// The editor of the nearest class along Component's class chain that has
// one; the base editor (no verbs) when none has.
std::unique_ptr<TComponentEditor> GetComponentEditor(vcl::TComponent* Component,
                                                     IDesigner* Designer);

// A palette picture (drawn into the bitmap it is given) under its resource name.
using TBitmapResource = std::function<void(vcl::TBitmap*)>;
void RegisterBitmapResource(std::string_view Name, TBitmapResource Draw);
// The picture of Class's palette button, from the resource named after the
// class in capitals (TFORMDESIGNER for TFormDesigner); null when there is none.
std::unique_ptr<vcl::TBitmap> LoadComponentBitmap(vcl::TClass Class);

// Forgets every page, editor and picture.
void ClearDesignRegistry();

} // namespace fd
