/*
 * Implements the small family of components the tests share and describes their published
 * properties and methods. The DeclarePublished functions fill the property tables with accessors,
 * defaults and named types, and RegisterTestClasses makes classes and identifier maps available by
 * name. At run time two links matter: a changed font clears the control's ParentFont, which
 * decides whether the font is stored, and a freed popup menu is reported to the control that
 * refers to it.
 */
#include "TestClasses.h"

namespace test {

namespace {
constexpr TIdentMapEntry Colors[] = {{clBlack, "clBlack"},
                                     {clRed, "clRed"},
                                     {clWindowText, "clWindowText"},
                                     {clBtnFace, "clBtnFace"}};
constexpr TIdentMapEntry Charsets[] = {{0, "ANSI_CHARSET"}, {1, "DEFAULT_CHARSET"}};
} // namespace

// Returns the same address on each call, which matters because the identifier maps are registered
// and looked up by that pointer. The local static is built on first use, so it is ready even when
// a class table asks for it early.
const TTypeInfo* TypeInfoColor() {
    static const TTypeInfo Info =
        TTypeInfo::Ordinal(tkInteger, "TColor", otSLong, INT32_MIN, INT32_MAX);
    return &Info;
}

const TTypeInfo* TypeInfoFontCharset() {
    static const TTypeInfo Info = TTypeInfo::Ordinal(tkInteger, "TFontCharset", otUByte, 0, 255);
    return &Info;
}

void RegisterTestClasses() {
    // The initialiser of a local static runs once, so later calls from other tests skip the
    // registration.
    static const bool Done = [] {
        RegisterClasses({TPopupMenu::StaticClass(), TControl::StaticClass(), TButton::StaticClass(),
                         TProbe::StaticClass(), TMainForm::StaticClass()});
        RegisterIntegerConsts(TypeInfoColor(), Colors);
        RegisterIntegerConsts(TypeInfoFontCharset(), Charsets);
        return true;
    }();
    (void)Done;
}

// Copies the fields directly and calls Changed once at the end, so listeners hear of one change
// and do not see a half-copied font. A null source fails the cast as well and goes to the
// inherited Assign, which raises.
void TFont::Assign(TPersistent* Source) {
    if (auto* Font = dynamic_cast<TFont*>(Source)) {
        FCharset = Font->FCharset;
        FColor = Font->FColor;
        FHeight = Font->FHeight;
        FName = Font->FName;
        FStyle = Font->FStyle;
        Changed();
        return;
    }
    inherited::Assign(Source);
}

void TFont::DeclarePublished(TClassBuilder<TFont>& c) {
    // Charset is bound to the field itself for reading and writing, so setting it through the
    // table does not pass through a setter as Color does.
    c.Prop("Charset", &TFont::FCharset, &TFont::FCharset).Type(TypeInfoFontCharset()).Default(1);
    c.Prop("Color", &TFont::Color, &TFont::SetColor).Type(TypeInfoColor()).Default(clWindowText);
    // Without a default, Height and Name are written even when they were not changed.
    c.Prop("Height", &TFont::Height, &TFont::SetHeight);
    c.Prop("Name", &TFont::Name, &TFont::SetName);
    c.Prop("Style", &TFont::Style, &TFont::SetStyle).Default({});
}

void TPopupMenu::DeclarePublished(TClassBuilder<TPopupMenu>& c) {
    c.Prop("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
    c.Prop("OnPopup", &TPopupMenu::OnPopup, &TPopupMenu::SetOnPopup);
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    // A change made directly on the font, as in Font()->SetHeight(-20), does not pass through the
    // control. This callback is how the control learns that the font is now its own.
    FFont->OnChange = [this](TObject*) { FParentFont = false; };
}

void TControl::SetPopupMenu(TPopupMenu* Value) {
    // Withdraws from the old menu before taking the new one. Setting the same menu again therefore
    // removes the request and then makes it anew.
    if (FPopupMenu != nullptr) FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = Value;
    if (Value != nullptr) Value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // An insertion is told from TComponent's constructor, before the new
    // component has a name or its own class.
    Heard.push_back(Operation == opInsert
                        ? std::string("insert")
                        : "remove:" + AComponent->Name() + ":" + AComponent->ClassName());
    // Without this the control would keep a pointer to a destroyed menu. The comparison leaves the
    // reference alone when some other component is removed.
    if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

void TControl::DeclarePublished(TClassBuilder<TControl>& c) {
    c.Prop("Left", &TControl::Left, &TControl::SetLeft);
    c.Prop("Top", &TControl::FTop, &TControl::FTop);
    c.Prop("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
    c.Prop("Anchors", &TControl::Anchors, &TControl::SetAnchors).Default({akLeft, akTop});
    c.Prop("Caption", &TControl::Caption, &TControl::SetCaption);
    c.Prop("Color", &TControl::Color, &TControl::SetColor).Type(TypeInfoColor()).Default(clBtnFace);
    // The font has no default value to compare with, so the predicate decides whether it is
    // written.
    c.Prop("Font", &TControl::Font, &TControl::SetFont).Stored(&TControl::IsFontStored);
    c.Prop("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
    c.Prop("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
    c.Prop("OnClick", &TControl::OnClick, &TControl::SetOnClick);
}

void TProbe::DeclarePublished(TClassBuilder<TProbe>& c) {
    c.Prop("Dbl", &TProbe::Dbl, &TProbe::Dbl);
    c.Prop("Sgl", &TProbe::Sgl, &TProbe::Sgl);
    c.Prop("Ext", &TProbe::Ext, &TProbe::Ext);
    c.Prop("Cur", &TProbe::Cur, &TProbe::Cur).Type(TypeInfoCurrency());
    c.Prop("Date", &TProbe::Date, &TProbe::Date).Type(TypeInfoDateTime());
    c.Prop("I64", &TProbe::I64, &TProbe::I64);
    c.Prop("Card", &TProbe::Card, &TProbe::Card);
    c.Prop("W16", &TProbe::W16, &TProbe::W16);
    c.Prop("S16", &TProbe::S16, &TProbe::S16);
    c.Prop("S8", &TProbe::S8, &TProbe::S8);
    c.Prop("Ch", &TProbe::Ch, &TProbe::Ch);
    c.Prop("WCh", &TProbe::WCh, &TProbe::WCh).Default(0);
    c.Prop("WStr", &TProbe::WStr, &TProbe::WStr).Type(TypeInfoWideString());
    c.Prop("Charset", &TProbe::Charset, &TProbe::Charset).Type(TypeInfoFontCharset());
    // Having no setter makes Version read-only, and a writer leaves it out because it could not be
    // read back.
    c.Prop("Version", &TProbe::Version);
    // Declared again: a new default at the ancestor's place.
    c.Prop("Align", &TProbe::Align, &TProbe::SetAlign).Default(alClient);
}

void TMainForm::DeclarePublished(TClassBuilder<TMainForm>& c) {
    // Published methods are found by these names when an event is read. WrongShape is listed too,
    // so that the name is found and the signature check has something to refuse.
    c.Method("Button1Click", &TMainForm::Button1Click);
    c.Method("PopupMenu1Popup", &TMainForm::PopupMenu1Popup);
    c.Method("WrongShape", &TMainForm::WrongShape);
}

} // namespace test
