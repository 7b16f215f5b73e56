/*
 * Declares persistent and component classes whose private state is reached through getters and
 * setters, plus the enumerations, sets and colour constants they use. The classes that publish
 * members do so in a static DeclarePublished, which receives the builder for that class. A
 * TControl owns its font and merely points at its popup menu, so SetFont assigns into the existing
 * object, while the menu goes through SetPopupMenu and Notification. The TFont setters store first
 * and then raise OnChange. What happens at run time is collected in public string vectors, Heard
 * and Clicks, in order of arrival.
 */
#pragma once
// A small class hierarchy for the class library's tests, shaped like the
// controls the form streams carry: a font sub-object, enumerations, sets, an
// identifier-mapped colour, a component reference, events and every odd
// property type.

#include "classes/ClassRegistry.h"
#include "classes/Component.h"
#include "classes/IdentMaps.h"
#include "classes/TypInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace test {

using namespace vcl;

FD_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom);
FD_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom);
using TAnchors = TSet<TAnchorKind>;
FD_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
using TFontStyles = TSet<TFontStyle>;

using TColor = std::int32_t;
constexpr TColor clBlack = 0;
// Red sits in the lowest byte, so the value is 255 and not 0xFF0000.
constexpr TColor clRed = 0x0000FF;
// The literal does not fit a signed 32-bit integer, hence the explicit cast. The result is
// negative, -2147483640, so compare such colours for equality or by bits, not by size.
constexpr TColor clWindowText = TColor(0x80000008);
constexpr TColor clBtnFace = TColor(0x8000000F);
// TColor is just an alias of std::int32_t, so the C++ type cannot tell a colour from a plain
// integer; the type information has to be asked for by this function.
const TTypeInfo* TypeInfoColor();
using TFontCharset = std::uint8_t;
const TTypeInfo* TypeInfoFontCharset();

// Registers the test classes and the colour map once.
void RegisterTestClasses();

class TFont : public TPersistent {
    FD_CLASS(TFont, TPersistent)
public:
    TFont() = default;
    void Assign(TPersistent* Source) override;

    TColor Color() const { return FColor; }
    // There is no test for an unchanged value: setting the same colour twice raises OnChange
    // twice. The other setters here work the same way.
    void SetColor(TColor Value) {
        FColor = Value;
        Changed();
    }
    std::int32_t Height() const { return FHeight; }
    void SetHeight(std::int32_t Value) {
        FHeight = Value;
        Changed();
    }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value) {
        FName = Value;
        Changed();
    }
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value) {
        FStyle = Value;
        Changed();
    }

    TNotifyEvent OnChange;

    // Being a static member, it may also name private fields such as FCharset, which has no getter
    // or setter.
    static void DeclarePublished(TClassBuilder<TFont>& c);

private:
    // Runs after the field is stored, so a handler that reads the font sees the new value. An
    // empty OnChange is skipped.
    void Changed() {
        if (OnChange) OnChange(this);
    }

    TFontCharset FCharset = 1;
    TColor FColor = clWindowText;
    // By the Windows font convention a negative height measures the characters, a positive one the
    // whole cell.
    std::int32_t FHeight = -11;
    std::string FName = "MS Sans Serif";
    TFontStyles FStyle;
};

class TPopupMenu : public TComponent {
    FD_CLASS(TPopupMenu, TComponent)
public:
    explicit TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool Value) { FAutoPopup = Value; }
    const TNotifyEvent& OnPopup() const { return FOnPopup; }
    // Taken by value and moved, so a temporary handler is not copied again; passing an empty event
    // removes the handler.
    void SetOnPopup(TNotifyEvent Value) { FOnPopup = std::move(Value); }

    static void DeclarePublished(TClassBuilder<TPopupMenu>& c);

private:
    bool FAutoPopup = true;
    TNotifyEvent FOnPopup;
};

class TControl : public TComponent {
    FD_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* AOwner);

    std::int32_t Left() const { return FLeft; }
    void SetLeft(std::int32_t Value) { FLeft = Value; }
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value) { FAlign = Value; }
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value) { FAnchors = Value; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    TFont* Font() const { return FFont.get(); }
    // Keeps the owned object and assigns Value into it, so a pointer obtained from Font() before
    // the call stays valid afterwards.
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value) { FParentFont = Value; }
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);
    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }

    // Every notification this control heard: "insert", or "remove:name:class".
    std::vector<std::string> Heard;

    static void DeclarePublished(TClassBuilder<TControl>& c);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // With the initial FParentFont of true this answers false; after SetParentFont(false) it
    // answers true.
    bool IsFontStored() const { return !FParentFont; }

    std::int32_t FLeft = 0;
    std::int32_t FTop = 0;
    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    std::string FCaption;
    TColor FColor = clBtnFace;
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
    bool FParentFont = true;
    // Not owned. The menu can be destroyed before the control, and a remove notification is how a
    // component hears of that.
    TPopupMenu* FPopupMenu = nullptr;
    TNotifyEvent FOnClick;
};

class TButton : public TControl {
    FD_CLASS(TButton, TControl)
public:
    using TControl::TControl;
};

// Every odd property type, stored in plain fields.
class TProbe : public TControl {
    FD_CLASS(TProbe, TControl)
public:
    using TControl::TControl;
    static void DeclarePublished(TClassBuilder<TProbe>& c);

    double Dbl = 0;
    float Sgl = 0;
    long double Ext = 0;
    double Cur = 0;
    double Date = 0;
    std::int64_t I64 = 0;
    std::uint32_t Card = 0;
    std::uint16_t W16 = 0;
    std::int16_t S16 = 0;
    std::int8_t S8 = 0;
    char Ch = 0;
    char16_t WCh = 0;
    std::string WStr;
    TFontCharset Charset = 1;
    // A computed value with no field and no setter behind it, so it can be read but not written.
    int Version() const { return 3; }
};

// A root with published handlers.
class TMainForm : public TComponent {
    FD_CLASS(TMainForm, TComponent)
public:
    using TComponent::TComponent;
    static void DeclarePublished(TClassBuilder<TMainForm>& c);

    void Button1Click(TObject* Sender) {
        // Sender must be a component, since its name goes into the entry: a button named Button1
        // adds "Button1Click:Button1".
        Clicks.push_back("Button1Click:" + As<TComponent>(Sender)->Name());
    }
    void PopupMenu1Popup(TObject* Sender) {
        Clicks.push_back("Popup:" + As<TComponent>(Sender)->Name());
    }
    // The extra int keeps this from fitting TNotifyEvent, which is called with the sender alone.
    void WrongShape(TObject* Sender, int Value) {
        (void)Sender;
        (void)Value;
    }

    std::vector<std::string> Clicks;
};

} // namespace test
