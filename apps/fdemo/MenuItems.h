#pragma once
// Menu items the customer form makes in code: named (the menu tests and the
// form's own lookups find them by name), captioned, with their keys.

#include <string>

#include "vcl/Menus.h"

namespace fdemo {

// A new item owned by Owner, not yet in any menu; an empty Name leaves it unnamed.
inline vcl::TMenuItem* NewMenuItem(vcl::TComponent* Owner, const std::string& Name,
                                   const std::string& Caption, vcl::TShortCut Keys = vcl::scNone) {
    auto* Item = new vcl::TMenuItem(Owner);
    if (!Name.empty()) Item->SetName(Name);
    Item->SetCaption(Caption);
    Item->SetShortCut(Keys);
    return Item;
}

// The same, added at the end of Parent.
inline vcl::TMenuItem* AddMenuItem(vcl::TComponent* Owner, vcl::TMenuItem* Parent,
                                   const std::string& Name, const std::string& Caption,
                                   vcl::TShortCut Keys = vcl::scNone) {
    vcl::TMenuItem* Item = NewMenuItem(Owner, Name, Caption, Keys);
    Parent->Add(Item);
    return Item;
}

} // namespace fdemo
