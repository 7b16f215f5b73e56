/*
 * Declares a miniature component library with in-memory state but no painting, so the filer tests
 * have real objects to stream. TControl and TWinControl keep the parent and child links, while
 * ownership is separate and passes through the AOwner constructor argument. Fonts, list items and
 * status panels are sub-objects held by their control, and their setters copy into them instead of
 * replacing them. Each static DeclarePublished describes a class's properties to its builder, and
 * the DefineProperties overrides add data that is not published. RegisterFilerTestClasses has to
 * run before streams are read, because classes are looked up by name.
 */
#pragma once
// The classes the reference form streams were written from, with the same
// published properties in the same order, the same defaults and the same
// DefineProperties data, so that reading a reference stream and writing it
// again must give the same bytes. They also count what the filer does to them
// (Loaded calls, the state while a property is set).

#include "classes/ClassRegistry.h"
#include "classes/Collection.h"
#include "classes/Component.h"
#include "classes/IdentMaps.h"
#include "classes/Reader.h"
#include "classes/StringList.h"
#include "classes/TypInfo.h"
#include "classes/Writer.h"
#include "rtl/Streams.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace filertest {

using namespace vcl;

FD_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
using TFontStyles = TSet<TFontStyle>;
FD_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom);
// The order here is left, top, right, bottom, whereas TAlign lists top, bottom, left, right.
// Positions in the two enumerations do not correspond, so one must not be cast to the other.
FD_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom);
using TAnchors = TSet<TAnchorKind>;
FD_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace);
FD_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter);
FD_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);

using TColor = std::int32_t;
// The literal is too large for a signed 32-bit value, hence the explicit conversion: 0x80000005
// becomes -2147483643. Code comparing or printing these system colours must expect negative
// numbers.
constexpr TColor clWindow = TColor(0x80000005);
constexpr TColor clWindowText = TColor(0x80000008);
constexpr TColor clBtnFace = TColor(0x8000000F);
// Red sits in the lowest byte, so this is 255 and not 0xFF0000.
constexpr TColor clRed = 0x0000FF;
using TCursor = std::int16_t;
using TFontCharset = std::uint8_t;
// TColor, TCursor and TFontCharset are aliases of plain integers, and C++ cannot tell an alias
// from its underlying type. These functions give each its own type information, which deduction
// from a field's type could not do.
const TTypeInfo* TypeInfoColor();
const TTypeInfo* TypeInfoCursor();
const TTypeInfo* TypeInfoFontCharset();

// Registers the classes and identifier maps once.
void RegisterFilerTestClasses();

// Needed ahead of its definition because TControl stores a TWinControl pointer, while TWinControl
// itself derives from TControl.
class TWinControl;

class TFont : public TPersistent {
    FD_CLASS(TFont, TPersistent)
public:
    TFont() = default;
    void Assign(TPersistent* Source) override;
    static void DeclarePublished(TClassBuilder<TFont>& c);

    const std::string& Name() const { return FName; }
    TFontStyles Style() const { return FStyle; }
    TColor Color() const { return FColor; }
    std::int32_t Height() const { return FHeight; }

    void SetCharset(TFontCharset Value) { Change(FCharset, Value); }
    void SetColor(TColor Value) { Change(FColor, Value); }
    void SetHeight(std::int32_t Value) { Change(FHeight, Value); }
    void SetName(const std::string& Value) { Change(FName, Value); }
    void SetStyle(TFontStyles Value) { Change(FStyle, Value); }

    // May be left empty; Change tests it before calling.
    TNotifyEvent OnChange;

private:
    // The field is stored before the event fires, so a handler already sees the new value. There
    // is no comparison with the old one: SetHeight(-11) on a fresh font still notifies. T is
    // deduced from both arguments, so they must have the same type.
    template <class T> void Change(T& Field, T Value) {
        Field = std::move(Value);
        if (OnChange) OnChange(this);
    }

    TFontCharset FCharset = 1;
    TColor FColor = clWindowText;
    std::int32_t FHeight = -11;
    std::string FName = "MS Sans Serif";
    TFontStyles FStyle;
};

class TPopupMenu : public TComponent {
    FD_CLASS(TPopupMenu, TComponent)
public:
    explicit TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}
    static void DeclarePublished(TClassBuilder<TPopupMenu>& c);

    bool FAutoPopup = true;
    TNotifyEvent FOnPopup;
};

class TTimer : public TComponent {
    FD_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* AOwner) : TComponent(AOwner) {}
    static void DeclarePublished(TClassBuilder<TTimer>& c);

    bool FEnabled = true;
    std::uint32_t FInterval = 1000;
    TNotifyEvent FOnTimer;
};

class TControl : public TComponent {
    FD_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;
    static void DeclarePublished(TClassBuilder<TControl>& c);

    // The parent is not the owner: it is null until SetParent links the control, whatever AOwner
    // was.
    TWinControl* Parent() const { return FParent; }
    void SetParent(TWinControl* Value);
    // Answers for the kind of component, not its present state, so it is true even while Parent()
    // is null.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;

    TFont* Font() const { return FFont.get(); }
    // The control's own font object stays in place and receives the assignment, so pointers
    // obtained from Font() remain valid and the caller keeps Value.
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);

    std::int32_t FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    TColor FColor = clBtnFace;
    TCursor FCursor = 0;
    bool FEnabled = true;
    std::string FHint;
    bool FParentFont = true;
    bool FShowHint = false;
    bool FVisible = true;
    TNotifyEvent FOnClick;

    // What the filer did: Loaded calls, and whether Caption was set while
    // the control was loading and reading.
    int LoadedCalls = 0;
    bool CaptionSetWhileReading = false;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void SetParentComponent(TComponent* Value) override;
    void Loaded() override;

private:
    // FParent here and FControls in TWinControl are two sides of one relation. The mutual
    // friendship lets either class update both, and a change to one side must be matched in the
    // other or a stale pointer remains.
    friend class TWinControl;
    // With the default FParentFont of true this is false; clearing that flag makes it true,
    // whether or not the font was changed.
    bool IsFontStored() const { return !FParentFont; }

    TWinControl* FParent = nullptr;
    std::string FCaption;
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
    TPopupMenu* FPopupMenu = nullptr;
};

class TWinControl : public TControl {
    FD_CLASS(TWinControl, TControl)
public:
    explicit TWinControl(TComponent* AOwner) : TControl(AOwner) {}
    ~TWinControl() override;
    static void DeclarePublished(TClassBuilder<TWinControl>& c);

    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    int ControlCount() const { return int(FControls.size()); }
    // The bounds check also catches negative indexes: -1 converts to the largest size_t, and at()
    // throws std::out_of_range.
    TControl* GetControl(int Index) const { return FControls.at(std::size_t(Index)); }

    std::int32_t FTabOrder = -1;
    // The child positions the reader asked for.
    std::vector<int> ChildOrders;

protected:
    void SetChildOrder(TComponent* Child, int Order) override;

private:
    friend class TControl;
    // Non-owning pointers: destroying this vector frees no control.
    std::vector<TControl*> FControls;
};

class TForm : public TWinControl {
    FD_CLASS(TForm, TWinControl)
public:
    explicit TForm(TComponent* AOwner) : TWinControl(AOwner) {}
    static void DeclarePublished(TClassBuilder<TForm>& c);
    // Replaces the enumeration inherited from TWinControl, for TMainForm as well.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

    TFormBorderStyle FBorderStyle = bsSizeable;
    std::int32_t FPixelsPerInch = 96;
    std::int32_t FTextHeight = 13;
    TNotifyEvent FOnCreate;
};

class TButton : public TWinControl {
    FD_CLASS(TButton, TWinControl)
public:
    explicit TButton(TComponent* AOwner) : TWinControl(AOwner) {}
    static void DeclarePublished(TClassBuilder<TButton>& c);

    bool FCancel = false, FDefault = false;
    std::int32_t FModalResult = 0;
};

class TLabel : public TControl {
    FD_CLASS(TLabel, TControl)
public:
    explicit TLabel(TComponent* AOwner) : TControl(AOwner) {}
    static void DeclarePublished(TClassBuilder<TLabel>& c);

    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true, FWordWrap = false;
};

class TEdit : public TWinControl {
    FD_CLASS(TEdit, TWinControl)
public:
    explicit TEdit(TComponent* AOwner) : TWinControl(AOwner) {}
    static void DeclarePublished(TClassBuilder<TEdit>& c);

    std::int32_t FMaxLength = 0;
    char FPasswordChar = '\0';
    bool FReadOnly = false;
    std::string FText;
};

class TPanel : public TWinControl {
    FD_CLASS(TPanel, TWinControl)
public:
    explicit TPanel(TComponent* AOwner) : TWinControl(AOwner) {}
    static void DeclarePublished(TClassBuilder<TPanel>& c);

    TBevelCut FBevelOuter = bvRaised;
    std::int32_t FBorderWidth = 0;
};

class TListBox : public TWinControl {
    FD_CLASS(TListBox, TWinControl)
public:
    explicit TListBox(TComponent* AOwner) : TWinControl(AOwner) {}
    static void DeclarePublished(TClassBuilder<TListBox>& c);

    TStrings* Items() const { return FItems.get(); }
    // Assigns into the existing list, so Items() keeps returning the same object and never null.
    void SetItems(TStrings* Value) { FItems->Assign(Value); }

    std::int32_t FItemHeight = 13;
    bool FSorted = false;

private:
    std::unique_ptr<TStringList> FItems = std::make_unique<TStringList>();
};

class TStatusPanel : public TCollectionItem {
    FD_CLASS(TStatusPanel, TCollectionItem)
public:
    explicit TStatusPanel(TCollection* Collection) : TCollectionItem(Collection) {}
    void Assign(TPersistent* Source) override;
    static void DeclarePublished(TClassBuilder<TStatusPanel>& c);

    TAlignment FAlignment = taLeftJustify;
    std::string FText;
    std::int32_t FWidth = 50;
};

class TStatusBar : public TWinControl {
    FD_CLASS(TStatusBar, TWinControl)
public:
    explicit TStatusBar(TComponent* AOwner) : TWinControl(AOwner) {}
    static void DeclarePublished(TClassBuilder<TStatusBar>& c);

    TCollection* Panels() const { return FPanels.get(); }
    void SetPanels(TCollection* Value) { FPanels->Assign(Value); }
    std::string FSimpleText;

private:
    // The collection is told its item class so that it can create panels itself. It receives this
    // before the constructor body runs, and it is destroyed before the TWinControl base.
    std::unique_ptr<TCollection> FPanels =
        std::make_unique<TCollection>(ItemClassOf<TStatusPanel>(), this);
};

// Binary data through DefineBinaryProperty.
class TImage : public TControl {
    // Has no DeclarePublished of its own, so Data reaches a stream only through DefineProperties.
    FD_CLASS(TImage, TControl)
public:
    explicit TImage(TComponent* AOwner) : TControl(AOwner) {}
    TMemoryStream Data;

protected:
    void DefineProperties(TFiler* Filer) override;
};

// Every odd property kind, and a hand-defined list of mixed values: each entry
// of Extra is "T:value", T being I(nteger), L(arge integer), F(loat),
// N(ame) or S(tring).
class TProbe : public TControl {
    FD_CLASS(TProbe, TControl)
public:
    explicit TProbe(TComponent* AOwner) : TControl(AOwner) {}
    static void DeclarePublished(TClassBuilder<TProbe>& c);

    // FDbl, FCur and FDate share the C++ type double, so the type alone cannot tell which kind of
    // property each stands for.
    double FDbl = 0;
    float FSgl = 0;
    long double FExt = 0;
    double FCur = 0;
    double FDate = 0;
    std::int64_t FI64a = 0, FI64b = 0, FI64c = 0, FI64d = 0;
    std::uint32_t FCard = 0;
    std::uint16_t FWord = 0;
    std::int16_t FSmall = 0;
    std::int8_t FShort = 0;
    std::int32_t FI1 = 0, FI2 = 0, FI3 = 0, FI4 = 0, FI5 = 0, FI6 = 0, FI7 = 0, FI8 = 0, FI9 = 0,
                 FI10 = 0;
    std::string FAStr, FLongStr, FEmptyStr, FWStr, FUStr;
    char FCh = '\0';
    // Holds a single UTF-16 unit, so a character above U+FFFF does not fit.
    char16_t FWCh = u'\0';
    std::vector<std::string> Extra;

protected:
    void DefineProperties(TFiler* Filer) override;

private:
    // ReadExtra and WriteExtra must mirror each other, including the type letter: "I:5" and "S:5"
    // carry the same text but are different values in the stream.
    void ReadExtra(TReader* Reader);
    void WriteExtra(TWriter* Writer);
};

class TMainForm : public TForm {
    FD_CLASS(TMainForm, TForm)
public:
    explicit TMainForm(TComponent* AOwner) : TForm(AOwner) {}
    static void DeclarePublished(TClassBuilder<TMainForm>& c);

    // Each handler passes its own name as a literal, so renaming one means changing the string
    // too, or Calls reports the old name.
    void FormCreate(TObject* Sender) { Record("FormCreate", Sender); }
    void Button1Click(TObject* Sender) { Record("Button1Click", Sender); }
    void Button2Click(TObject* Sender) { Record("Button2Click", Sender); }
    void Timer1Timer(TObject* Sender) { Record("Timer1Timer", Sender); }
    void PopupMenu1Popup(TObject* Sender) { Record("PopupMenu1Popup", Sender); }
    // Published, but not of the notify event's shape.
    void WrongShape(TObject* Sender, int Value) { (void)Sender, (void)Value; }

    // "Method:SenderName" for every handler called.
    std::vector<std::string> Calls;

private:
    void Record(const char* Method, TObject* Sender);
};

} // namespace filertest
