// TCustomEdit: editing, selection, clipboard keys, scrolling and painting.

#include "vcl/Edit.h"

#include <cctype>

#include "vcl/Brush.h"
#include "vcl/ControlDraw.h"
#include "vcl/PopupMenu.h"
#include "win/Clipboard.h"
#include "win/Input.h"
#include "win/Rects.h"
#include "win/gdi/Gdi.h"

namespace vcl {

namespace {

// UTF-8 bytes after a character's first one have the form 10xxxxxx. In "é" (C3 A9), A9 & C0 gives
// 80, so it continues, while C3 & C0 gives C0, so it starts a character.
bool IsContinuation(char C) {
    return (static_cast<unsigned char>(C) & 0xC0) == 0x80;
}

// Steps over one byte, then over the continuation bytes behind it, so a boundary leads to the next
// boundary. In "aé" (3 bytes) position 1 gives 3; at or past the end the result is the text's
// size.
int NextChar(const std::string& S, int Pos) {
    if (Pos >= int(S.size())) return int(S.size());
    ++Pos;
    while (Pos < int(S.size()) && IsContinuation(S[std::size_t(Pos)]))
        ++Pos;
    return Pos;
}

// The mirror of NextChar: one byte back, then on back to a byte that starts a character. In "aé"
// position 3 gives 1; at 0 it stays.
int PrevChar(const std::string& S, int Pos) {
    if (Pos <= 0) return 0;
    --Pos;
    while (Pos > 0 && IsContinuation(S[std::size_t(Pos)]))
        --Pos;
    return Pos;
}

int CharCount(std::string_view S) {
    int N = 0;
    for (char C : S)
        N += IsContinuation(C) ? 0 : 1;
    return N;
}

// The first Count characters of S.
std::string_view FirstChars(std::string_view S, int Count) {
    // The loop stops at the first byte of character number Count + 1, so the continuation bytes of
    // the last wanted character are kept. "aéb" with Count 2 breaks at I = 3 and gives "aé". Count
    // must not be negative unless S is empty, as N would never equal it.
    std::size_t I = 0;
    for (int N = 0; I < S.size(); ++I) {
        if (!IsContinuation(S[I]) && N++ == Count) break;
    }
    return S.substr(0, I);
}

// Any byte above 0x7F counts as part of a word, so WordStart and WordEnd cannot stop inside a
// multi-byte character. The cast is needed because isalnum is undefined for negative values.
bool IsWordChar(char C) {
    return std::isalnum(static_cast<unsigned char>(C)) || C == '_' || (C & 0x80) != 0;
}

// The ranges choose one to four bytes; each continuation byte carries six bits. U+00E9 takes the
// second branch: E9 >> 6 is 3, giving C3, and E9 & 3F is 29, giving A9.
void AppendUtf8(std::string& Out, char32_t C) {
    if (C < 0x80) {
        Out += char(C);
    } else if (C < 0x800) {
        Out += char(0xC0 | (C >> 6));
        Out += char(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Out += char(0xE0 | (C >> 12));
        Out += char(0x80 | ((C >> 6) & 0x3F));
        Out += char(0x80 | (C & 0x3F));
    } else {
        Out += char(0xF0 | (C >> 18));
        Out += char(0x80 | ((C >> 12) & 0x3F));
        Out += char(0x80 | ((C >> 6) & 0x3F));
        Out += char(0x80 | (C & 0x3F));
    }
}

bool IsKeyDown(win::UINT Key) {
    return (win::GetKeyState(int(Key)) & 0x80) != 0;
}

constexpr int TextMargin = 1; // between the border and the text

} // namespace

// The fields are set directly, without their setters. FParentColor is off so that the window
// colour chosen here is the edit's own and not the parent's.
TCustomEdit::TCustomEdit(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight};
    SetBounds(0, 0, 121, 21);
    FTabStop = true;
    FColor = clWindow;
    FParentColor = false;
    FCursor = crIBeam;
}

// --- Properties -----------------------------------------------------------------------------

void TCustomEdit::SetPasswordChar(char Value) {
    if (FPasswordChar == Value) return;
    FPasswordChar = Value;
    Invalidate();
}

void TCustomEdit::SetHideSelection(bool Value) {
    if (FHideSelection == Value) return;
    FHideSelection = Value;
    Invalidate();
}

void TCustomEdit::SetCharCase(TEditCharCase Value) {
    if (FCharCase == Value) return;
    FCharCase = Value;
    // Going back to ecNormal leaves the text as it is, since the former case of the letters is not
    // kept. The other two convert the present text here; what is typed later is converted in
    // UserInsert.
    if (Value == ecNormal) return;
    std::string Converted = FText;
    for (char& C : Converted)
        C = char(Value == ecUpperCase ? std::toupper(static_cast<unsigned char>(C))
                                      : std::tolower(static_cast<unsigned char>(C)));
    SetText(Converted);
}

void TCustomEdit::SetBorderStyle(TBorderStyle Value) {
    // Every style but bsNone becomes bsSingle, so TextArea and Paint need to test for bsSingle
    // only.
    if (Value != bsNone) Value = bsSingle;
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    Invalidate();
}

// --- Selection ------------------------------------------------------------------------------

void TCustomEdit::SetSelStart(int Value) {
    Value = std::clamp(Value, 0, int(FText.size()));
    // A value inside a character moves back to its first byte: in "é" 1 becomes 0. The test
    // against the size comes before the byte is read, as the end of the text is a valid position
    // too.
    while (Value > 0 && Value < int(FText.size()) && IsContinuation(FText[std::size_t(Value)]))
        --Value;
    FAnchor = FCaret = Value;
    FPreferredX = -1;
    EnsureCaretVisible();
    Invalidate();
}

void TCustomEdit::SetSelLength(int Value) {
    // SelStart is computed from FAnchor and FCaret, so it is read before either is written.
    const int Start = SelStart();
    int End = std::clamp(Start + std::max(Value, 0), Start, int(FText.size()));
    // The end is rounded forward, so a half-covered character is selected whole: length 1 at the
    // start of "é" gives End 2.
    while (End < int(FText.size()) && IsContinuation(FText[std::size_t(End)]))
        ++End;
    // The anchor goes to the lower end and the caret to the upper, whichever way the selection ran
    // before.
    FAnchor = Start;
    FCaret = End;
    EnsureCaretVisible();
    Invalidate();
}

std::string TCustomEdit::SelText() const {
    return FText.substr(std::size_t(SelStart()), std::size_t(SelLength()));
}

void TCustomEdit::SetSelText(const std::string& Value) {
    // With nothing selected the length is 0, and Value is inserted at the caret.
    ReplaceRange(SelStart(), SelLength(), Value);
}

void TCustomEdit::SelectAll() {
    // The caret ends up behind the last character, so Shift+Left afterwards shortens the selection
    // from its end.
    FAnchor = 0;
    FCaret = int(FText.size());
    EnsureCaretVisible();
    Invalidate();
}

void TCustomEdit::ClearSelection() {
    // FReadOnly is not looked at here; the key handlers and CutToClipboard test it before they
    // call.
    if (SelLength() > 0) ReplaceRange(SelStart(), SelLength(), {});
}

void TCustomEdit::MoveCaret(int Pos, bool Extend) {
    // Pos is clamped but not rounded to a character boundary, so callers must pass one, as
    // NextChar, PrevChar, PointToPos and the line functions give it. Without Extend the anchor
    // follows and the selection is empty.
    FCaret = std::clamp(Pos, 0, int(FText.size()));
    if (!Extend) FAnchor = FCaret;
    EnsureCaretVisible();
    Invalidate();
}

// --- Changes --------------------------------------------------------------------------------

void TCustomEdit::ReplaceRange(int Start, int Length, std::string_view Text) {
    // Start and Length are byte counts within the text; std::string::replace throws when Start
    // lies beyond the end.
    std::string NewText = FText;
    NewText.replace(std::size_t(Start), std::size_t(Length), Text);
    const int NewCaret = Start + int(Text.size());
    // Typing "a" over a selected "a" changes nothing: the caret moves behind it, SetText is not
    // called and OnChange does not fire.
    if (NewText == FText) {
        MoveCaret(NewCaret, false);
        return;
    }
    // SetText leads to OnChange, and a handler may free this control. The guard tells whether it
    // still exists, and no member may be touched before that is known.
    TControlGuard Guard(this);
    // Tells TextAreaChanged that the edit itself makes the change, so the caret and the scroll
    // position are not reset to the start.
    FEditing = true;
    // The caret is in place before OnChange runs, so a handler reads the new selection.
    FAnchor = FCaret = NewCaret;
    SetText(NewText);
    if (!Guard.Alive()) return;
    FEditing = false;
    // A handler may have put in a shorter text, so the caret is limited to the size the text has
    // now.
    FAnchor = FCaret = std::min(NewCaret, int(FText.size()));
    EnsureCaretVisible();
    Invalidate();
}

void TCustomEdit::UserInsert(std::string_view Text) {
    if (FReadOnly) {
        win::MessageBeep(0);
        return;
    }
    std::string Insert(Text);
    if (FCharCase != ecNormal)
        for (char& C : Insert)
            C = char(FCharCase == ecUpperCase ? std::toupper(static_cast<unsigned char>(C))
                                              : std::tolower(static_cast<unsigned char>(C)));
    if (FMaxLength > 0) {
        // The selected characters are about to go, so they do not count. With FMaxLength 5 and
        // "ll" selected in "hello", Room is 5 - (5 - 2) = 2, and "xyz" goes in as "xy". Room can
        // be below 0 when code has set a longer text.
        const int Room = FMaxLength - (CharCount(FText) - CharCount(SelText()));
        if (Room <= 0 && !Insert.empty()) {
            win::MessageBeep(0);
            return;
        }
        Insert = std::string(FirstChars(Insert, Room));
    }
    // Set before the replacement, because OnChange runs inside it: the handler already sees the
    // flag, and the control may be gone afterwards.
    FModified = true;
    ReplaceRange(SelStart(), SelLength(), Insert);
}

void TCustomEdit::Change() {
    if (!ComponentState().Contains(csLoading)) FOnChange(this);
}

void TCustomEdit::TextAreaChanged() {
    // Text set from code: the caret goes to the start, as the system's edit does.
    if (!FEditing) {
        // The old offsets may lie beyond the end of the new text; 0 is valid for any text, even an
        // empty one. This happens before Change, so a handler finds a valid selection.
        FAnchor = FCaret = 0;
        FScrollX = 0;
        FTopLine = 0;
    }
    Invalidate();
    Change();
}

// --- Clipboard --------------------------------------------------------------------------------

void TCustomEdit::CopyToClipboard() {
    // A password is never copied out.
    if (SelLength() > 0 && FPasswordChar == '\0') win::SetClipboardText(SelText());
}

void TCustomEdit::CutToClipboard() {
    if (FReadOnly) return;
    CopyToClipboard();
    // With a password character CopyToClipboard has copied nothing, so the selection stays as well
    // and its text is not lost.
    if (FPasswordChar == '\0') ClearSelection();
}

void TCustomEdit::PasteFromClipboard() {
    if (!win::IsClipboardTextAvailable()) return;
    std::string Text = win::GetClipboardText();
    if (!FMultiLine) {
        // One line only: the text up to the first line break.
        const auto Break = Text.find_first_of("\r\n");
        if (Break != std::string::npos) Text.resize(Break);
    } else {
        // Lines are separated by LF alone, so the CR of each CR LF pair is dropped; otherwise it
        // would stay as a character at the end of the line.
        std::erase(Text, '\r');
    }
    // Going through UserInsert applies FReadOnly, FCharCase and FMaxLength to pasted text just as
    // to typed text.
    UserInsert(Text);
}

// --- Messages ---------------------------------------------------------------------------------

void TCustomEdit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case win::WM_GETDLGCODE:
        // Asks for characters and arrow keys, which a dialog would otherwise use to move between
        // controls. Enter and Tab are claimed only by a multi-line edit with the matching flag, so
        // elsewhere they stay with the dialog.
        Message.Result = DLGC_WANTCHARS | DLGC_WANTARROWS;
        if (FMultiLine && FWantReturns) Message.Result |= DLGC_WANTALLKEYS;
        if (FMultiLine && FWantTabs) Message.Result |= DLGC_WANTTAB;
        return;
    case win::WM_KEYDOWN:
        // DoKeyDown comes first, and when it returns true the key is not handled further. WM_CHAR
        // works the same way with DoKeyPress.
        if (!DoKeyDown(Message)) HandleKey(Message.CharCode(), KeyDataToShiftState(Message.LParam));
        return;
    case win::WM_CHAR:
        if (!DoKeyPress(Message)) HandleChar(Message.WParam);
        return;
    case win::WM_LBUTTONDOWN:
        MouseButtonDown(Message, false);
        return;
    case win::WM_LBUTTONDBLCLK:
        MouseButtonDown(Message, true);
        return;
    case win::WM_MOUSEMOVE:
        // While the button is down the anchor stays at the place of the press and the caret
        // follows the mouse.
        if (FSelecting) MoveCaret(PointToPos(Message.Pos()), true);
        inherited::Dispatch(Message);
        return;
    case win::WM_LBUTTONUP:
    // A cancelled mouse operation ends the drag as a release does; otherwise later mouse moves
    // would go on selecting.
    case win::WM_CANCELMODE:
        FSelecting = false;
        inherited::Dispatch(Message);
        return;
    case win::WM_SIZE:
        inherited::Dispatch(Message);
        EnsureCaretVisible();
        return;
    case win::WM_CONTEXTMENU:
        if (!ShowContextPopup(this, Message)) inherited::Dispatch(Message);
        return;
    case CM_TEXTCHANGED:
        inherited::Dispatch(Message);
        // Comes last because it fires OnChange, whose handler may free the control.
        TextAreaChanged();
        return;
    case CM_FONTCHANGED:
    case CM_PARENTFONTCHANGED:
        inherited::Dispatch(Message);
        // A new font changes the widths and the line height, so the caret may now fall outside the
        // visible part.
        EnsureCaretVisible();
        return;
    default:
        inherited::Dispatch(Message);
        return;
    }
}

void TCustomEdit::MouseButtonDown(TMessage& Message, bool Double) {
    TControlGuard Guard(this);
    if (!Focused() && CanFocus()) {
        // The focus change can run handlers that free the control, hence the check. It comes
        // before the caret is placed, so nothing done on gaining the focus can override the click.
        SetFocus();
        if (!Guard.Alive()) return;
    }
    const int Pos = PointToPos(Message.Pos());
    if (Double) {
        // In "foo bar" a double click at position 5 selects 4 to 7. FSelecting stays off, so
        // moving the mouse before the release does not change the selected word.
        FAnchor = WordStart(Pos);
        FCaret = WordEnd(Pos);
        EnsureCaretVisible();
        Invalidate();
    } else {
        MoveCaret(Pos, (Message.WParam & win::MK_SHIFT) != 0);
        FSelecting = true;
    }
    FPreferredX = -1;
    // Handlers for the mouse may run in here, so no member is used after it.
    inherited::Dispatch(Message);
}

void TCustomEdit::HandleKey(std::uint16_t Key, TShiftState Shift) {
    using namespace win;
    const bool Extend = Shift.Contains(ssShift);
    const bool Ctrl = Shift.Contains(ssCtrl);
    const int Line = LineOfPos(FCaret);
    // Only a run of vertical moves keeps its column; any other key drops it, and the next Up or
    // Down starts from the caret's new place.
    if (Key != VK_UP && Key != VK_DOWN && Key != VK_PRIOR && Key != VK_NEXT) FPreferredX = -1;
    switch (Key) {
    case VK_LEFT:
        // Without Shift a selection is first collapsed to its left edge. Otherwise Ctrl steps one
        // character back and then to the start of the word there: in "foo bar" 7 goes to 4, and 4
        // goes to 0.
        if (!Extend && SelLength() > 0)
            MoveCaret(SelStart(), false);
        else
            MoveCaret(Ctrl ? WordStart(PrevChar(FText, FCaret)) : PrevChar(FText, FCaret), Extend);
        break;
    case VK_RIGHT:
        // The mirror of Left: collapse to the right edge, or with Ctrl one character on and then
        // to the word's end, so in "foo bar" 0 goes to 3 and 3 to 7.
        if (!Extend && SelLength() > 0)
            MoveCaret(SelStart() + SelLength(), false);
        else
            MoveCaret(Ctrl ? WordEnd(NextChar(FText, FCaret)) : NextChar(FText, FCaret), Extend);
        break;
    case VK_HOME:
        MoveCaret(Ctrl ? 0 : LineStart(Line), Extend);
        break;
    case VK_END:
        MoveCaret(Ctrl ? int(FText.size()) : LineEnd(Line), Extend);
        break;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
        if (!FMultiLine) break;
        // One line less than fits, so a line of the old page stays in view, but at least 1: a
        // height of 100 with lines of 16 gives 6 - 1 = 5.
        const int Page = std::max(1, (TextArea().bottom - TextArea().top) / LineHeight() - 1);
        const int Step = (Key == VK_UP ? -1 : Key == VK_DOWN ? 1 : Key == VK_PRIOR ? -Page : Page);
        const int Target = std::clamp(Line + Step, 0, LineCount() - 1);
        // A value below 0 means no column is held. The first vertical key takes the caret's x and
        // the following ones reuse it, so passing a short line does not replace it with that
        // line's end.
        if (FPreferredX < 0) FPreferredX = PosToPoint(FCaret).x;
        // The target line may lie above or below the visible part; PointToPos handles such points
        // too.
        const win::POINT At{FPreferredX, PosToPoint(LineStart(Target)).y};
        const int Keep = FPreferredX;
        MoveCaret(PointToPos(At), Extend);
        FPreferredX = Keep;
        break;
    }
    case VK_DELETE:
        if (Extend) {
            CutToClipboard();
        } else if (FReadOnly) {
            MessageBeep(0);
        } else if (SelLength() > 0) {
            FModified = true;
            ClearSelection();
        } else if (FCaret < int(FText.size())) {
            FModified = true;
            // Removes the whole character behind the caret, which may be several bytes: 2 for "é".
            // At the end of the text nothing happens and FModified stays as it was.
            ReplaceRange(FCaret, NextChar(FText, FCaret) - FCaret, {});
        }
        break;
    case VK_INSERT:
        if (Ctrl)
            CopyToClipboard();
        else if (Extend)
            PasteFromClipboard();
        break;
    default:
        break;
    }
}

void TCustomEdit::HandleChar(win::WPARAM Char) {
    switch (Char) {
    case 0x01:
        SelectAll();
        return;
    case 0x03:
        CopyToClipboard();
        return;
    case 0x16:
        PasteFromClipboard();
        return;
    case 0x18:
        CutToClipboard();
        return;
    case 0x08:
        if (FReadOnly) {
            win::MessageBeep(0);
        } else if (SelLength() > 0) {
            FModified = true;
            ClearSelection();
        } else if (FCaret > 0) {
            FModified = true;
            // PrevChar finds the first byte of the character before the caret, so all its bytes go
            // together.
            const int From = PrevChar(FText, FCaret);
            ReplaceRange(From, FCaret - From, {});
        }
        return;
    case '\r':
        // Enter arrives as CR but is stored as LF, the separator that the line functions look for.
        if (FMultiLine && FWantReturns) UserInsert("\n");
        return;
    case '\t':
        if (FMultiLine && FWantTabs) UserInsert("\t");
        return;
    default:
        break;
    }
    // The remaining control characters, and DEL, are not text and are dropped.
    if (Char < 0x20 || Char == 0x7F) return;
    std::string Text;
    AppendUtf8(Text, char32_t(Char));
    UserInsert(Text);
}

void TCustomEdit::WMSetFocus(TMessage& Message) {
    inherited::WMSetFocus(Message);
    // Arriving by the keyboard selects everything; a click places the caret.
    if (FAutoSelect && !FMultiLine && !IsKeyDown(win::VK_LBUTTON)) SelectAll();
    // The caret and, with FHideSelection, the highlight depend on the focus, so a repaint is due
    // here and in WMKillFocus.
    Invalidate();
}

void TCustomEdit::WMKillFocus(TMessage& Message) {
    FSelecting = false;
    inherited::WMKillFocus(Message);
    Invalidate();
}

// --- Geometry ---------------------------------------------------------------------------------

win::RECT TCustomEdit::TextArea() const {
    win::RECT R = ClientRect();
    // The sunken edge takes 2 pixels on each side and the margin 1, so the text starts 3 pixels
    // in, or 1 without a border.
    const int Inset = (FBorderStyle == bsSingle ? 2 : 0) + TextMargin;
    win::InflateRect(R, -Inset, -Inset);
    if (!FMultiLine) {
        // One line, centred vertically.
        const int H = LineHeight();
        // With a client height of 21 and lines of 13, R runs from 3 to 18 and Top is (3 + 18 - 13)
        // / 2 = 4. If the line is taller than the box, the maximum below keeps its top at the
        // inset.
        const int Top = (R.top + R.bottom - H) / 2;
        R.top = std::max<int>(R.top, Top);
        R.bottom = R.top + H;
    }
    return R;
}

int TCustomEdit::LineHeight() const {
    // At least 1, because the paging, hit-testing and scrolling code divides by it.
    return std::max(1, FontLineHeight(EffectiveFont()));
}

int TCustomEdit::LineCount() const {
    if (!FMultiLine) return 1;
    // An empty text has one line, and a text that ends in LF has an empty last one. The result is
    // never below 1, which the clamps to LineCount() - 1 rely on.
    return 1 + int(std::count(FText.begin(), FText.end(), '\n'));
}

int TCustomEdit::LineOfPos(int Pos) const {
    if (!FMultiLine) return 0;
    return int(
        std::count(FText.begin(), FText.begin() + std::min<int>(Pos, int(FText.size())), '\n'));
}

int TCustomEdit::LineStart(int Line) const {
    if (!FMultiLine || Line <= 0) return 0;
    std::size_t Pos = 0;
    for (int I = 0; I < Line; ++I) {
        Pos = FText.find('\n', Pos);
        // A line past the last one gives the end of the text.
        if (Pos == std::string::npos) return int(FText.size());
        ++Pos;
    }
    return int(Pos);
}

int TCustomEdit::LineEnd(int Line) const {
    if (!FMultiLine) return int(FText.size());
    const auto End = FText.find('\n', std::size_t(LineStart(Line)));
    return End == std::string::npos ? int(FText.size()) : int(End);
}

std::string TCustomEdit::DisplayText(int From, int To) const {
    const std::string_view Part =
        std::string_view(FText).substr(std::size_t(From), std::size_t(To - From));
    if (FPasswordChar == '\0') return std::string(Part);
    // One mask character for each character, not for each byte, so "é" shows as one. Measuring and
    // painting both use this string, which keeps caret and selection in step with what is drawn.
    return std::string(std::size_t(CharCount(Part)), FPasswordChar);
}

int TCustomEdit::TextWidthOf(int From, int To) const {
    if (To <= From) return 0;
    // These flags must agree with Format in Paint, or tabs and '&' would be measured differently
    // from how they are drawn.
    return MeasureText(EffectiveFont(), DisplayText(From, To),
                       win::DT_SINGLELINE | win::DT_NOPREFIX | win::DT_EXPANDTABS)
        .cx;
}

win::POINT TCustomEdit::PosToPoint(int Pos) const {
    const win::RECT Area = TextArea();
    const int Line = LineOfPos(Pos);
    // The point is the upper left corner of the position in client coordinates and can lie outside
    // the text area when the text is scrolled.
    return {Area.left - FScrollX + TextWidthOf(LineStart(Line), Pos),
            Area.top + (Line - FTopLine) * LineHeight()};
}

int TCustomEdit::PointToPos(win::POINT P) const {
    const win::RECT Area = TextArea();
    int Line = FTopLine + (P.y - Area.top) / LineHeight();
    // Division rounds toward zero, so points just above the area would still count as the top
    // line. With lines of 16, 1 pixel above gives FTopLine - 1 and 17 pixels above give FTopLine -
    // 2.
    if (P.y < Area.top) Line = FTopLine - 1 - (Area.top - P.y - 1) / LineHeight();
    Line = std::clamp(Line, 0, LineCount() - 1);
    const int Start = LineStart(Line);
    const int End = LineEnd(Line);
    const int X = P.x - Area.left + FScrollX;
    int Best = Start;
    int PrevWidth = 0;
    // Moves by whole characters, so the result is always on a boundary. A character drawn from 10
    // to 17 has its middle at (10 + 17 + 1) / 2 = 14: X 13 gives the position before it, and X 14
    // goes on to the next.
    for (int Pos = Start; Pos < End;) {
        const int Next = NextChar(FText, Pos);
        const int Width = TextWidthOf(Start, Next);
        // The nearer edge of the character under the point wins.
        if (X < (PrevWidth + Width + 1) / 2) return Best;
        Best = Next;
        PrevWidth = Width;
        Pos = Next;
    }
    return End;
}

int TCustomEdit::WordStart(int Pos) const {
    // Stops at the first byte that is not a word character. LF is one of those, so a word never
    // reaches over a line break.
    while (Pos > 0 && IsWordChar(FText[std::size_t(Pos - 1)]))
        --Pos;
    return Pos;
}

int TCustomEdit::WordEnd(int Pos) const {
    while (Pos < int(FText.size()) && IsWordChar(FText[std::size_t(Pos)]))
        ++Pos;
    return Pos;
}

void TCustomEdit::EnsureCaretVisible() {
    const win::RECT Area = TextArea();
    const int Width = Area.right - Area.left;
    const int Line = LineOfPos(FCaret);
    const int CaretX = TextWidthOf(LineStart(Line), FCaret);
    // Scrolls only as far as needed. The 1 leaves room for the caret itself: with Width 115 and
    // CaretX 200, FScrollX becomes 86 and the caret is drawn at 114, the last column.
    if (CaretX - FScrollX < 0)
        FScrollX = CaretX;
    else if (CaretX - FScrollX >= Width)
        FScrollX = CaretX - Width + 1;
    if (FMultiLine) {
        const int Visible = std::max(1, (Area.bottom - Area.top) / LineHeight());
        if (Line < FTopLine)
            FTopLine = Line;
        else if (Line >= FTopLine + Visible)
            FTopLine = Line - Visible + 1;
    }
}

// --- Painting ---------------------------------------------------------------------------------

void TCustomEdit::Paint() {
    TCanvas* C = Canvas();
    const win::HDC DC = C->Handle();
    win::RECT R = ClientRect();
    // BF_ADJUST shrinks R to the inside of the edge, so the fill below leaves the border alone.
    if (FBorderStyle == bsSingle)
        win::DrawEdge(DC, R, win::EDGE_SUNKEN, win::BF_RECT | win::BF_ADJUST);
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(FEnabled ? FColor : clBtnFace);
    C->FillRect(R);
    C->SetFont(EffectiveFont());
    const win::RECT Area = TextArea();
    // The text rectangles run far past the box and DT_NOCLIP is set, so this clip region is what
    // keeps the text off the border. RestoreDC at the end takes it away again.
    const int Saved = win::SaveDC(C->Handle());
    win::IntersectClipRect(C->Handle(), R.left, R.top, R.right, R.bottom);
    const bool ShowSelection = SelLength() > 0 && (Focused() || !FHideSelection);
    const int SelFrom = SelStart();
    const int SelTo = SelStart() + SelLength();
    const int Height = LineHeight();
    const win::UINT Format =
        win::DT_SINGLELINE | win::DT_NOPREFIX | win::DT_EXPANDTABS | win::DT_NOCLIP;
    for (int Line = FTopLine; Line < LineCount(); ++Line) {
        const int Y = Area.top + (Line - FTopLine) * Height;
        if (Y >= R.bottom) break;
        const int Start = LineStart(Line);
        const int End = LineEnd(Line);
        win::RECT Text{Area.left - FScrollX, Y, Area.right + 10000, Y + Height};
        // Set anew for each line, because drawing a selected part leaves the highlight colour in
        // place.
        if (FEnabled) win::SetTextColor(C->Handle(), ColorToRGB(EffectiveFont()->Color()));
        DrawCaption(C, DisplayText(Start, End), Text, Format, FEnabled);
        // The part of the selection that falls on this line. In "ab\ncd" a selection from 1 to 4
        // gives 1 to 2 on the first line and 3 to 4 on the second; From is not below To where
        // nothing is selected.
        const int From = std::max(SelFrom, Start);
        const int To = std::min(SelTo, End);
        if (ShowSelection && From < To) {
            win::RECT Sel{Area.left - FScrollX + TextWidthOf(Start, From), Y,
                          Area.left - FScrollX + TextWidthOf(Start, To), Y + Height};
            // The selected part is painted over the line already drawn: first the highlight, then
            // the same characters again in their own colour.
            win::FillRect(C->Handle(), Sel, win::GetSysColorBrush(win::COLOR_HIGHLIGHT));
            win::SetTextColor(C->Handle(), win::GetSysColor(win::COLOR_HIGHLIGHTTEXT));
            win::RECT SelText = Sel;
            SelText.right += 10000;
            DrawCaption(C, DisplayText(From, To), SelText, Format, true);
        }
    }
    // The caret is a bar one pixel wide that Paint draws itself, so each caret move has to
    // invalidate the control.
    if (Focused() && SelLength() == 0) {
        const win::POINT P = PosToPoint(FCaret);
        const win::RECT Caret{P.x, P.y, P.x + 1, P.y + Height};
        win::FillRect(C->Handle(), Caret, win::GetSysColorBrush(win::COLOR_WINDOWTEXT));
    }
    win::RestoreDC(C->Handle(), Saved);
}

// --- TEdit --------------------------------------------------------------------------------------

void TEdit::DeclarePublished(TClassBuilder<TEdit>& c) {
    // The defaults given here equal the field initialisers and what the constructor sets, such as
    // FTabStop true and FParentColor false; change them together.
    Publish::Align(c);
    Publish::Anchors(c);
    c.Prop("AutoSelect", &TEdit::AutoSelect, &TEdit::SetAutoSelect).Default(true);
    c.Prop("BorderStyle", &TEdit::BorderStyle, &TEdit::SetBorderStyle).Default(bsSingle);
    c.Prop("CharCase", &TEdit::CharCase, &TEdit::SetCharCase).Default(ecNormal);
    Publish::Color(c);
    Publish::Enabled(c);
    Publish::Font(c);
    c.Prop("HideSelection", &TEdit::HideSelection, &TEdit::SetHideSelection).Default(true);
    c.Prop("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength).Default(0);
    Publish::ParentColor(c, false);
    Publish::ParentFont(c);
    Publish::ParentShowHint(c);
    c.Prop("PasswordChar", &TEdit::PasswordChar, &TEdit::SetPasswordChar).Default('\0');
    Publish::PopupMenu(c);
    c.Prop("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly).Default(false);
    Publish::ShowHint(c);
    Publish::TabOrder(c);
    Publish::TabStop(c, true);
    Publish::Text(c);
    Publish::Visible(c);
    c.Prop("OnChange", &TEdit::OnChange, &TEdit::SetOnChange);
    Publish::OnClick(c);
    Publish::OnDblClick(c);
    Publish::OnEnter(c);
    Publish::OnExit(c);
    Publish::KeyEvents(c);
    Publish::MouseButtonEvents(c);
}

} // namespace vcl
