#pragma once
// TCustomEdit and TEdit: a box of editable text with a caret and a selection.
//
// Positions (SelStart, SelLength, the caret) are byte offsets into the UTF-8
// text that always lie on character boundaries; for ASCII text they are the
// character positions of the class library.
//
// Mouse: a press places the caret (Shift extends the selection), dragging
// selects, a double click selects a word. Keys: Left/Right (Ctrl: by word),
// Home/End, with Shift extending the selection; Delete and Backspace;
// Ctrl+A selects all, Ctrl+C / Ctrl+X / Ctrl+V copy, cut and paste through the
// clipboard (they arrive as the characters 1, 3, 24 and 22, so OnKeyPress can
// drop them like any typed character); Ctrl+Insert, Shift+Insert and
// Shift+Delete do the same. ReadOnly refuses changes, MaxLength (when above 0)
// limits the number of characters. Every change of Text (typed or from code,
// but not while the control is read from a stream) fires OnChange.
//
// A multi-line descendant (TMemo) keeps its lines in the same text separated
// by LF and adds Up/Down and Enter.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "vcl/ControlPublish.h"
#include "vcl/CustomControl.h"
#include "vcl/StdCtrlTypes.h"

namespace vcl {

class TCustomEdit : public TCustomControl {
    FD_CLASS(TCustomEdit, TCustomControl)
public:
    explicit TCustomEdit(TComponent* AOwner);

    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value) { FMaxLength = Value < 0 ? 0 : Value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    char PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char Value);
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    // Set by every change the user makes; cleared by the application.
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }

    int SelStart() const { return std::min(FAnchor, FCaret); }
    // Places the caret and clears the selection (clamped to the text).
    void SetSelStart(int Value);
    int SelLength() const { return std::abs(FCaret - FAnchor); }
    // Selects from SelStart on (clamped to the text).
    void SetSelLength(int Value);
    std::string SelText() const;
    // Replaces the selection (ReadOnly and MaxLength do not apply to code).
    void SetSelText(const std::string& Value);
    void SelectAll();
    void ClearSelection();
    void Clear() { SetText(""); }
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    // The caret position (the moving end of the selection).
    int CaretPos() const { return FCaret; }

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

protected:
    virtual void Change();
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void WMSetFocus(TMessage& Message) override;
    void WMKillFocus(TMessage& Message) override;

    // What the user typed replaces the selection (MaxLength and ReadOnly apply).
    void UserInsert(std::string_view Text);
    // Moves the caret; Extend keeps the anchor (Shift held).
    void MoveCaret(int Pos, bool Extend);

    bool FMultiLine = false;
    bool FWantReturns = false;
    bool FWantTabs = false;

private:
    void HandleKey(std::uint16_t Key, TShiftState Shift);
    void HandleChar(win::WPARAM Char);
    void MouseButtonDown(TMessage& Message, bool Double);
    void TextAreaChanged();
    void EnsureCaretVisible();
    void ReplaceRange(int Start, int Length, std::string_view Text);

    // Geometry of the text: lines (split at LF), their start offsets, where a
    // position is drawn and which position a point falls on.
    win::RECT TextArea() const;
    int LineHeight() const;
    int LineOfPos(int Pos) const;
    int LineStart(int Line) const;
    int LineEnd(int Line) const;
    int LineCount() const;
    std::string DisplayText(int From, int To) const;
    int TextWidthOf(int From, int To) const;
    win::POINT PosToPoint(int Pos) const;
    int PointToPos(win::POINT P) const;
    int WordStart(int Pos) const;
    int WordEnd(int Pos) const;

    int FMaxLength = 0;
    int FAnchor = 0;
    int FCaret = 0;
    int FScrollX = 0;
    int FTopLine = 0;
    int FPreferredX = -1; // the column Up/Down keep
    char FPasswordChar = '\0';
    TEditCharCase FCharCase = ecNormal;
    TBorderStyle FBorderStyle = bsSingle;
    bool FReadOnly = false;
    bool FAutoSelect = true;
    bool FHideSelection = true;
    bool FModified = false;
    bool FSelecting = false;
    bool FEditing = false; // a change made by the edit itself is under way
    TNotifyEvent FOnChange;
};

class TEdit : public TCustomEdit {
    FD_CLASS(TEdit, TCustomEdit)
public:
    explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

    static void DeclarePublished(TClassBuilder<TEdit>& c);
};

} // namespace vcl
