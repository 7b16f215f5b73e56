/*
 * Keeps one process-wide record of palette pages, component editors and pictures, which packages
 * fill through the Register functions and the host queries. Pages and editors are vectors searched
 * in order; pictures are found by upper-cased name. PalettePages returns the live vector, so a
 * later registration or clear changes what its caller sees.
 */
#include "ide/DesignRegistry.h"

#include <algorithm>
#include <map>

#include "classes/ClassRegistry.h"
#include "classes/Component.h"
#include "rtl/SysUtils.h"
#include "vcl/Bitmap.h"

namespace fd {

using namespace vcl;

namespace {

struct TRegistry {
    std::vector<TPalettePage> Pages;
    std::vector<std::pair<TClass, TComponentEditorClass>> Editors;
    std::map<std::string, TBitmapResource, std::less<>> Bitmaps;
};

// Built on first use, so registration may run even during the static initialisation of other
// units.
TRegistry& Registry() {
    static TRegistry Instance;
    return Instance;
}

} // namespace

void RegisterComponents(std::string_view Page, std::initializer_list<TClass> Classes) {
    auto& Pages = Registry().Pages;
    auto It = std::find_if(Pages.begin(), Pages.end(),
                           [&](const TPalettePage& P) { return P.Name == Page; });
    if (It == Pages.end()) It = Pages.insert(Pages.end(), TPalettePage{std::string(Page), {}});
    for (TClass Class : Classes) {
        RegisterClass(Class);
        if (std::find(It->Classes.begin(), It->Classes.end(), Class) == It->Classes.end())
            It->Classes.push_back(Class);
    }
}

const std::vector<TPalettePage>& PalettePages() {
    return Registry().Pages;
}

void RegisterComponentEditor(TClass ComponentClass, TComponentEditorClass EditorClass) {
    auto& Editors = Registry().Editors;
    // Replacing in place keeps one entry per class.
    for (auto& [Class, Editor] : Editors)
        if (Class == ComponentClass) {
            Editor = std::move(EditorClass);
            return;
        }
    Editors.emplace_back(ComponentClass, std::move(EditorClass));
}

std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent* Component, IDesigner* Designer) {
    const auto& Editors = Registry().Editors;
    // The class chain is the outer loop, so the nearest ancestor wins whatever the order of
    // registration.
    if (Component != nullptr)
        for (TClass Class = Component->ClassType(); Class != nullptr; Class = Class->ClassParent())
            for (const auto& [Registered, Editor] : Editors)
                if (Registered == Class) return Editor(Component, Designer);
    return std::make_unique<TComponentEditor>(Component, Designer);
}

void RegisterBitmapResource(std::string_view Name, TBitmapResource Draw) {
    // LoadComponentBitmap folds case the same way, so "TFormDesigner" and "TFORMDESIGNER" meet at
    // one key.
    Registry().Bitmaps.insert_or_assign(UpperCase(std::string(Name)), std::move(Draw));
}

std::unique_ptr<TBitmap> LoadComponentBitmap(TClass Class) {
    if (Class == nullptr) return nullptr;
    const auto& Bitmaps = Registry().Bitmaps;
    const auto It = Bitmaps.find(UpperCase(Class->ClassName()));
    if (It == Bitmaps.end()) return nullptr;
    auto Bitmap = std::make_unique<TBitmap>();
    It->second(Bitmap.get());
    return Bitmap;
}

void ClearDesignRegistry() {
    // The registry object itself stays, so a reference from PalettePages remains usable, but
    // iterators into its pages do not.
    Registry() = TRegistry{};
}

} // namespace fd
