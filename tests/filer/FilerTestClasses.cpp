/*
 * Implements a small set of persistent classes, from fonts and controls to a form, for the filer
 * tests to stream. DeclarePublished ties each property name to a field or accessor pair, with a
 * type and default where needed, and DefineProperties adds data that has no published property.
 * Parent and child controls keep their links in step from both sides, and GetChildren reports
 * through them what belongs to a root. All of it depends on RegisterFilerTestClasses, which a
 * static initializer at the end runs before the tests.
 */
#include "FilerTestClasses.h"

#include <algorithm>
#include <cstdio>

namespace filertest {

namespace {

// Pairs a value with its identifier. Red is in the lowest byte and blue in the third, so 0x0000FF
// is clRed and 0xFF0000 is clBlue. The entry for clHighlight needs its cast because 0x8000000D
// does not fit a signed 32-bit integer, and braces refuse a narrowing conversion.
constexpr TIdentMapEntry Colors[] = {{0, "clBlack"},
                                     {0x000080, "clMaroon"},
                                     {0x008000, "clGreen"},
                                     {0x0000FF, "clRed"},
                                     {0xFF0000, "clBlue"},
                                     {0xFFFFFF, "clWhite"},
                                     {0x1FFFFFFF, "clNone"},
                                     {0x20000000, "clDefault"},
                                     {clWindow, "clWindow"},
                                     {clWindowText, "clWindowText"},
                                     {TColor(0x8000000D), "clHighlight"},
                                     {clBtnFace, "clBtnFace"}};

// The named cursors are zero or negative, and the list has gaps: -5, for instance, has no
// identifier here.
constexpr TIdentMapEntry Cursors[] = {{0, "crDefault"}, {-1, "crNone"},  {-2, "crArrow"},
                                      {-3, "crCross"},  {-4, "crIBeam"}, {-21, "crHandPoint"}};

constexpr TIdentMapEntry Charsets[] = {{0, "ANSI_CHARSET"},
                                       {1, "DEFAULT_CHARSET"},
                                       {2, "SYMBOL_CHARSET"},
                                       {238, "EASTEUROPE_CHARSET"},
                                       {255, "OEM_CHARSET"}};

} // namespace

// The local static is made on the first call, so it is ready even during static initialization.
// Each call returns the same address, which matters because the identifier table is registered for
// this very pointer and the color properties refer to it through Type.
const TTypeInfo* TypeInfoColor() {
    static const TTypeInfo Info =
        TTypeInfo::Ordinal(tkInteger, "TColor", otSLong, INT32_MIN, INT32_MAX);
    return &Info;
}

// The range is that of a signed 16-bit integer, which takes in the negative cursor values above.
const TTypeInfo* TypeInfoCursor() {
    static const TTypeInfo Info = TTypeInfo::Ordinal(tkInteger, "TCursor", otSWord, -32768, 32767);
    return &Info;
}

const TTypeInfo* TypeInfoFontCharset() {
    static const TTypeInfo Info = TTypeInfo::Ordinal(tkInteger, "TFontCharset", otUByte, 0, 255);
    return &Info;
}

void RegisterFilerTestClasses() {
    // The static's initializer runs on the first call alone, so further calls do not register the
    // tables and classes again.
    static const bool Done = [] {
        RegisterIntegerConsts(TypeInfoColor(), Colors);
        RegisterIntegerConsts(TypeInfoCursor(), Cursors);
        RegisterIntegerConsts(TypeInfoFontCharset(), Charsets);
        // TStatusPanel is not in the list: panels are made by their collection, which is given the
        // item class directly. A new component class that a test reads by name has to be added
        // here.
        RegisterClasses({TFont::StaticClass(), TPopupMenu::StaticClass(), TTimer::StaticClass(),
                         TControl::StaticClass(), TWinControl::StaticClass(), TForm::StaticClass(),
                         TButton::StaticClass(), TLabel::StaticClass(), TEdit::StaticClass(),
                         TPanel::StaticClass(), TListBox::StaticClass(), TStatusBar::StaticClass(),
                         TImage::StaticClass(), TProbe::StaticClass(), TMainForm::StaticClass()});
        return true;
    }();
    (void)Done;
}

// ---- TFont --------------------------------------------------

void TFont::Assign(TPersistent* Source) {
    // The cast also gives null for a null Source, so that case goes to the inherited method
    // together with foreign classes.
    auto* Font = dynamic_cast<TFont*>(Source);
    if (Font == nullptr) {
        inherited::Assign(Source);
        return;
    }
    // The fields are copied directly instead of through the setters, so OnChange runs once, when
    // the whole font is in place. The handler itself is not copied and stays that of the target.
    FCharset = Font->FCharset;
    FColor = Font->FColor;
    FHeight = Font->FHeight;
    FName = Font->FName;
    FStyle = Font->FStyle;
    if (OnChange) OnChange(this);
}

void TFont::DeclarePublished(TClassBuilder<TFont>& c) {
    // Charset and Color are plain numbers, so Type attaches the type whose identifiers were
    // registered; the default 1 is DEFAULT_CHARSET in that table.
    c.Prop("Charset", &TFont::FCharset, &TFont::SetCharset).Type(TypeInfoFontCharset()).Default(1);
    c.Prop("Color", &TFont::FColor, &TFont::SetColor).Type(TypeInfoColor()).Default(clWindowText);
    c.Prop("Height", &TFont::FHeight, &TFont::SetHeight);
    c.Prop("Name", &TFont::FName, &TFont::SetName);
    c.Prop("Style", &TFont::FStyle, &TFont::SetStyle).Default({});
}

// ---- non-visual components ------------------------------------------------

void TPopupMenu::DeclarePublished(TClassBuilder<TPopupMenu>& c) {
    // Passing the field twice makes reading and writing go straight to it, with no side effect.
    // Default names the value a writer may leave out and does not set the field, so it has to
    // agree with the member's initial value, or an omitted property would read back differently.
    c.Prop("AutoPopup", &TPopupMenu::FAutoPopup, &TPopupMenu::FAutoPopup).Default(true);
    c.Prop("OnPopup", &TPopupMenu::FOnPopup, &TPopupMenu::FOnPopup);
}

void TTimer::DeclarePublished(TClassBuilder<TTimer>& c) {
    c.Prop("Enabled", &TTimer::FEnabled, &TTimer::FEnabled).Default(true);
    c.Prop("Interval", &TTimer::FInterval, &TTimer::FInterval).Default(1000);
    c.Prop("OnTimer", &TTimer::FOnTimer, &TTimer::FOnTimer);
}

// ---- controls -------------------------------------------------------------

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    // Any change to the control's own font ends the use of the parent's. The handler captures
    // this, so the font must not call it once the control is gone.
    FFont->OnChange = [this](TObject*) { FParentFont = false; };
}

TControl::~TControl() {
    // Takes the control out of its parent's list, which would otherwise keep a dangling pointer.
    // If the parent went first, FParent is already null and nothing happens.
    SetParent(nullptr);
}

// Keeps FParent and the parent's FControls in step. Setting the same parent again returns early
// and so keeps the control's place in the list; a new parent gets it as the last child.
void TControl::SetParent(TWinControl* Value) {
    if (FParent == Value) return;
    if (FParent != nullptr) std::erase(FParent->FControls, this);
    FParent = Value;
    if (FParent != nullptr) FParent->FControls.push_back(this);
}

TComponent* TControl::GetParentComponent() const {
    return FParent;
}

void TControl::SetParentComponent(TComponent* Value) {
    // A value that is not a TWinControl, null included, leaves the parent as it was.
    if (auto* WinControl = dynamic_cast<TWinControl*>(Value)) SetParent(WinControl);
}

void TControl::SetCaption(const std::string& Value) {
    FCaption = Value;
    const TComponentState State = ComponentState();
    // Remembers whether the latest caption came in while the component was being read from a
    // stream; a later assignment by code turns it back to false.
    CaptionSetWhileReading = State.Contains(csLoading) && State.Contains(csReading);
}

// The menu is not owned, so the control asks to be told when it is destroyed; Notification then
// drops the pointer.
void TControl::SetPopupMenu(TPopupMenu* Value) {
    FPopupMenu = Value;
    if (Value != nullptr) Value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // The comparison matters because a menu that has since been replaced may still send its
    // notice, and the current one must then stay.
    if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

void TControl::Loaded() {
    inherited::Loaded();
    // Counted, not just flagged, so that a repeated call shows.
    ++LoadedCalls;
}

// Caption, Font and PopupMenu go through their setters, as these do more than store a value; the
// other properties use the fields directly. For Font, IsFontStored decides at the time of writing
// whether it goes out.
void TControl::DeclarePublished(TClassBuilder<TControl>& c) {
    c.Prop("Left", &TControl::FLeft, &TControl::FLeft);
    c.Prop("Top", &TControl::FTop, &TControl::FTop);
    c.Prop("Width", &TControl::FWidth, &TControl::FWidth);
    c.Prop("Height", &TControl::FHeight, &TControl::FHeight);
    c.Prop("Align", &TControl::FAlign, &TControl::FAlign).Default(alNone);
    c.Prop("Anchors", &TControl::FAnchors, &TControl::FAnchors).Default({akLeft, akTop});
    c.Prop("Caption", &TControl::Caption, &TControl::SetCaption);
    c.Prop("Color", &TControl::FColor, &TControl::FColor).Type(TypeInfoColor()).Default(clBtnFace);
    c.Prop("Cursor", &TControl::FCursor, &TControl::FCursor).Type(TypeInfoCursor()).Default(0);
    c.Prop("Enabled", &TControl::FEnabled, &TControl::FEnabled).Default(true);
    c.Prop("Font", &TControl::Font, &TControl::SetFont).Stored(&TControl::IsFontStored);
    c.Prop("Hint", &TControl::FHint, &TControl::FHint);
    c.Prop("ParentFont", &TControl::FParentFont, &TControl::FParentFont).Default(true);
    c.Prop("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
    c.Prop("ShowHint", &TControl::FShowHint, &TControl::FShowHint).Default(false);
    c.Prop("Visible", &TControl::FVisible, &TControl::FVisible).Default(true);
    c.Prop("OnClick", &TControl::FOnClick, &TControl::FOnClick);
}

// Children are detached, not deleted, since a parent does not own them. FParent is cleared
// directly because SetParent would erase from FControls while the loop runs over it.
TWinControl::~TWinControl() {
    for (TControl* Control : FControls)
        Control->FParent = nullptr;
    FControls.clear();
}

// Reports just the children owned by Root, so a control that another component made for itself is
// passed over. Proc must not change any child's parent here, as the loop runs over the live list.
void TWinControl::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    for (TControl* Control : FControls)
        if (Control->Owner() == Root) Proc(Control);
}

void TWinControl::SetChildOrder(TComponent* Child, int Order) {
    // Recorded before the search, so a request for a component that is not a child here is noted
    // too.
    ChildOrders.push_back(Order);
    auto Found = std::find(FControls.begin(), FControls.end(), Child);
    if (Found == FControls.end()) return;
    TControl* Control = *Found;
    FControls.erase(Found);
    // The limit is the size after the removal: of three controls two remain, so an Order of 5
    // becomes 2, the last place, and -1 becomes 0.
    FControls.insert(FControls.begin() + std::clamp(Order, 0, int(FControls.size())), Control);
}

void TWinControl::DeclarePublished(TClassBuilder<TWinControl>& c) {
    c.Prop("TabOrder", &TWinControl::FTabOrder, &TWinControl::FTabOrder).Default(-1);
}

// Controls come first, through their parent. Components without a parent, such as timers, would be
// reported by nobody, so the form adds them, but just when it is the root itself.
void TForm::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    inherited::GetChildren(Proc, Root);
    if (Root == this)
        for (int I = 0; I < ComponentCount(); ++I)
            if (!Components(I)->HasParent()) Proc(Components(I));
}

void TForm::DeclarePublished(TClassBuilder<TForm>& c) {
    c.Prop("BorderStyle", &TForm::FBorderStyle, &TForm::FBorderStyle).Default(bsSizeable);
    c.Prop("PixelsPerInch", &TForm::FPixelsPerInch, &TForm::FPixelsPerInch);
    c.Prop("TextHeight", &TForm::FTextHeight, &TForm::FTextHeight);
    c.Prop("OnCreate", &TForm::FOnCreate, &TForm::FOnCreate);
}

void TButton::DeclarePublished(TClassBuilder<TButton>& c) {
    c.Prop("Cancel", &TButton::FCancel, &TButton::FCancel).Default(false);
    c.Prop("Default", &TButton::FDefault, &TButton::FDefault).Default(false);
    c.Prop("ModalResult", &TButton::FModalResult, &TButton::FModalResult).Default(0);
}

void TLabel::DeclarePublished(TClassBuilder<TLabel>& c) {
    c.Prop("Alignment", &TLabel::FAlignment, &TLabel::FAlignment).Default(taLeftJustify);
    c.Prop("AutoSize", &TLabel::FAutoSize, &TLabel::FAutoSize).Default(true);
    c.Prop("WordWrap", &TLabel::FWordWrap, &TLabel::FWordWrap).Default(false);
}

void TEdit::DeclarePublished(TClassBuilder<TEdit>& c) {
    c.Prop("MaxLength", &TEdit::FMaxLength, &TEdit::FMaxLength).Default(0);
    c.Prop("PasswordChar", &TEdit::FPasswordChar, &TEdit::FPasswordChar).Default('\0');
    c.Prop("ReadOnly", &TEdit::FReadOnly, &TEdit::FReadOnly).Default(false);
    c.Prop("Text", &TEdit::FText, &TEdit::FText);
}

void TPanel::DeclarePublished(TClassBuilder<TPanel>& c) {
    c.Prop("BevelOuter", &TPanel::FBevelOuter, &TPanel::FBevelOuter).Default(bvRaised);
    c.Prop("BorderWidth", &TPanel::FBorderWidth, &TPanel::FBorderWidth).Default(0);
}

void TListBox::DeclarePublished(TClassBuilder<TListBox>& c) {
    c.Prop("ItemHeight", &TListBox::FItemHeight, &TListBox::FItemHeight).Default(13);
    c.Prop("Items", &TListBox::Items, &TListBox::SetItems);
    c.Prop("Sorted", &TListBox::FSorted, &TListBox::FSorted).Default(false);
}

// Copies the content alone; the panel keeps its own collection, index and ID. This is what carries
// the texts over when one collection is assigned to another.
void TStatusPanel::Assign(TPersistent* Source) {
    auto* Panel = dynamic_cast<TStatusPanel*>(Source);
    if (Panel == nullptr) {
        inherited::Assign(Source);
        return;
    }
    FAlignment = Panel->FAlignment;
    FText = Panel->FText;
    FWidth = Panel->FWidth;
}

void TStatusPanel::DeclarePublished(TClassBuilder<TStatusPanel>& c) {
    c.Prop("Alignment", &TStatusPanel::FAlignment, &TStatusPanel::FAlignment)
        .Default(taLeftJustify);
    c.Prop("Text", &TStatusPanel::FText, &TStatusPanel::FText);
    c.Prop("Width", &TStatusPanel::FWidth, &TStatusPanel::FWidth).Default(50);
}

void TStatusBar::DeclarePublished(TClassBuilder<TStatusBar>& c) {
    // Setting Panels copies the items into the bar's own collection and does not replace the
    // collection.
    c.Prop("Panels", &TStatusBar::Panels, &TStatusBar::SetPanels);
    c.Prop("SimpleText", &TStatusBar::FSimpleText, &TStatusBar::FSimpleText);
}

// Stores the bytes of Data as a binary property, which is written when there is at least one byte.
void TImage::DefineProperties(TFiler* Filer) {
    inherited::DefineProperties(Filer);
    Filer->DefineBinaryProperty(
        "Data",
        [this](TStream& Stream) {
            // Emptied first, so that reading replaces the old bytes. What is copied is the rest of
            // the stream from its current position: with a size of 100 and a position of 4, that
            // is 96 bytes.
            Data.Clear();
            Data.CopyFrom(Stream, Stream.Size() - Stream.Position());
        },
        [this](TStream& Stream) {
            // Reading or filling leaves the position at the end, so it has to go back to the start
            // before the copy.
            Data.SetPosition(0);
            Stream.CopyFrom(Data, Data.Size());
        },
        Data.Size() > 0);
}

// ---- TProbe ---------------------------------------------------------------

void TProbe::DeclarePublished(TClassBuilder<TProbe>& c) {
    // The stream uses the published names, which differ from the field names: W16 is FWord and S8
    // is FShort. Apart from WCh, no property here declares a default.
    c.Prop("Dbl", &TProbe::FDbl, &TProbe::FDbl);
    c.Prop("Sgl", &TProbe::FSgl, &TProbe::FSgl);
    c.Prop("Ext", &TProbe::FExt, &TProbe::FExt);
    // Cur and Date name their types outright, so that they are handled as currency and date and
    // not as ordinary numbers.
    c.Prop("Cur", &TProbe::FCur, &TProbe::FCur).Type(TypeInfoCurrency());
    c.Prop("Date", &TProbe::FDate, &TProbe::FDate).Type(TypeInfoDateTime());
    c.Prop("I64a", &TProbe::FI64a, &TProbe::FI64a);
    c.Prop("I64b", &TProbe::FI64b, &TProbe::FI64b);
    c.Prop("I64c", &TProbe::FI64c, &TProbe::FI64c);
    c.Prop("I64d", &TProbe::FI64d, &TProbe::FI64d);
    c.Prop("Card", &TProbe::FCard, &TProbe::FCard);
    c.Prop("W16", &TProbe::FWord, &TProbe::FWord);
    c.Prop("S16", &TProbe::FSmall, &TProbe::FSmall);
    c.Prop("S8", &TProbe::FShort, &TProbe::FShort);
    c.Prop("I1", &TProbe::FI1, &TProbe::FI1);
    c.Prop("I2", &TProbe::FI2, &TProbe::FI2);
    c.Prop("I3", &TProbe::FI3, &TProbe::FI3);
    c.Prop("I4", &TProbe::FI4, &TProbe::FI4);
    c.Prop("I5", &TProbe::FI5, &TProbe::FI5);
    c.Prop("I6", &TProbe::FI6, &TProbe::FI6);
    c.Prop("I7", &TProbe::FI7, &TProbe::FI7);
    c.Prop("I8", &TProbe::FI8, &TProbe::FI8);
    c.Prop("I9", &TProbe::FI9, &TProbe::FI9);
    c.Prop("I10", &TProbe::FI10, &TProbe::FI10);
    c.Prop("AStr", &TProbe::FAStr, &TProbe::FAStr);
    c.Prop("LongStr", &TProbe::FLongStr, &TProbe::FLongStr);
    c.Prop("EmptyStr", &TProbe::FEmptyStr, &TProbe::FEmptyStr);
    c.Prop("WStr", &TProbe::FWStr, &TProbe::FWStr).Type(TypeInfoWideString());
    c.Prop("UStr", &TProbe::FUStr, &TProbe::FUStr).Type(TypeInfoUnicodeString());
    c.Prop("Ch", &TProbe::FCh, &TProbe::FCh);
    c.Prop("WCh", &TProbe::FWCh, &TProbe::FWCh).Default(u'\0');
}

void TProbe::DefineProperties(TFiler* Filer) {
    inherited::DefineProperties(Filer);
    // Extra is a list of values with no published property behind it; an empty one is not written.
    Filer->DefineProperty(
        "Extra", [this](TReader* Reader) { ReadExtra(Reader); },
        [this](TWriter* Writer) { WriteExtra(Writer); }, !Extra.empty());
}

// Turns each value of the list into text with a letter for the kind it was stored as, so a test
// can compare both: a vaInt16 of 300 becomes "I:300", while a vaInt64 gets "L:". WriteExtra
// reverses this.
void TProbe::ReadExtra(TReader* Reader) {
    Extra.clear();
    Reader->ReadListBegin();
    while (!Reader->EndOfList()) {
        // NextValue just looks ahead; the read call in the chosen case consumes the value, so each
        // case needs one or the loop would not move on.
        switch (Reader->NextValue()) {
        case vaInt8:
        case vaInt16:
        case vaInt32:
            Extra.push_back("I:" + std::to_string(Reader->ReadInteger()));
            break;
        case vaInt64:
            Extra.push_back("L:" + std::to_string(Reader->ReadInt64()));
            break;
        case vaExtended: {
            char Text[64];
            // 21 significant digits are enough to bring an 80-bit extended value back unchanged
            // through stold.
            std::snprintf(Text, sizeof Text, "%.21Lg", Reader->ReadFloat());
            Extra.push_back(std::string("F:") + Text);
            break;
        }
        case vaIdent:
        case vaFalse:
        case vaTrue:
        case vaNil:
        case vaNull:
            Extra.push_back("N:" + Reader->ReadIdent());
            break;
        default:
            Extra.push_back("S:" + Reader->ReadString());
            break;
        }
    }
    Reader->ReadListEnd();
}

void TProbe::WriteExtra(TWriter* Writer) {
    Writer->WriteListBegin();
    for (const std::string& Entry : Extra) {
        // Cuts off the letter and the colon, so "I:300" gives "300". An entry needs at least these
        // two characters, since substr throws on a shorter one.
        const std::string Value = Entry.substr(2);
        switch (Entry[0]) {
        case 'I':
        case 'L':
            // Both integer kinds share this call, as stoll covers the 64-bit range; text that is
            // not a number makes it throw.
            Writer->WriteInteger(std::stoll(Value));
            break;
        case 'F':
            Writer->WriteFloat(std::stold(Value));
            break;
        case 'N':
            Writer->WriteIdent(Value);
            break;
        default:
            Writer->WriteString(Value);
            break;
        }
    }
    Writer->WriteListEnd();
}

// ---- TMainForm ------------------------------------------------------------

void TMainForm::DeclarePublished(TClassBuilder<TMainForm>& c) {
    // Publishing the handlers under their names lets an event property in a stream refer to a
    // method by name.
    c.Method("FormCreate", &TMainForm::FormCreate);
    c.Method("Button1Click", &TMainForm::Button1Click);
    c.Method("Button2Click", &TMainForm::Button2Click);
    c.Method("Timer1Timer", &TMainForm::Timer1Timer);
    c.Method("PopupMenu1Popup", &TMainForm::PopupMenu1Popup);
    c.Method("WrongShape", &TMainForm::WrongShape);
}

// Adds an entry such as "FormCreate:" followed by the sender's name; a sender that is null or not
// a component is noted as "?".
void TMainForm::Record(const char* Method, TObject* Sender) {
    auto* Component = dynamic_cast<TComponent*>(Sender);
    Calls.push_back(std::string(Method) + ":" +
                    (Component != nullptr ? Component->Name() : std::string("?")));
}

} // namespace filertest

namespace filertest {
// Every test of this suite reads and writes these classes.
[[maybe_unused]] const bool Registered = (RegisterFilerTestClasses(), true);
} // namespace filertest
