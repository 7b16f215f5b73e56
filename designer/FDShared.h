#pragma once
// Small helpers the designer's files share: the numbering of the posted
// copies of mouse messages, key state, rectangles and size limits, the hint
// texts, letting the application catch up, the window DC lent to the XOR
// feedback's canvas, and the scope guards of the designer's paired
// operations (its lock, and the pointer held by a mouse action).

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "designer/FDMain.h"
#include "vcl/Application.h"
#include "vcl/Canvas.h"
#include "vcl/Forms.h"
#include "win/Input.h"
#include "win/Paint.h"
#include "win/Rects.h"

namespace fd::detail {

// The number of the copy of a mouse message that the designer posts to the
// same window: WM_USER above the message it copies.
constexpr win::UINT CopyOf(win::UINT Message) {
    return Message + win::WM_USER;
}

// Bit 0x80 of the key's state: the key is down.
inline bool KeyIsDown(win::UINT Key) {
    return (win::GetKeyState(int(Key)) & 0x80) != 0;
}

// R with left <= right and top <= bottom.
inline win::RECT NormalizeRect(const win::RECT& R) {
    return {std::min(R.left, R.right), std::min(R.top, R.bottom), std::max(R.left, R.right),
            std::max(R.top, R.bottom)};
}

// Stores Value in Field; true when that changed it (a setter then refreshes).
template <class T> bool Change(T& Field, T Value) {
    if (Field == Value) return false;
    Field = Value;
    return true;
}

// The largest size a limit handler is offered.
inline constexpr int LargestSize = 0x7FFFFFFF;

// Gives R at least MinSize and at most MaxSize (MaxSize wins), keeping its
// left and top edges.
inline void ApplySizeLimits(win::RECT& R, const win::POINT& MinSize, const win::POINT& MaxSize) {
    if (win::RectWidth(R) < MinSize.x) R.right = R.left + MinSize.x;
    if (win::RectHeight(R) < MinSize.y) R.bottom = R.top + MinSize.y;
    if (win::RectWidth(R) > MaxSize.x) R.right = R.left + MaxSize.x;
    if (win::RectHeight(R) > MaxSize.y) R.bottom = R.top + MaxSize.y;
}

// Asks OnSizeLimit for C's limits (none: 0 to LargestSize), then clamps R to them.
inline void LimitSize(TCustomFormDesigner& Designer, vcl::TControl* C, win::RECT& R) {
    win::POINT MinSize{0, 0};
    win::POINT MaxSize{LargestSize, LargestSize};
    Designer.OnSizeLimit()(&Designer, C, MinSize, MaxSize);
    ApplySizeLimits(R, MinSize, MaxSize);
}

// The move and size hint's text: "x, y" for a position, "w x h" for a size.
inline std::string HintText(THintMode Mode, win::POINT Value) {
    const char* Between = Mode == hmSize ? " x " : ", ";
    return std::to_string(Value.x) + Between + std::to_string(Value.y);
}

// C or one of its containers is being destroyed: nothing may be put into it
// or asked of its windows any more.
inline bool IsGoing(const vcl::TControl* C) {
    for (; C != nullptr; C = C->Parent())
        if (C->ComponentState().Contains(vcl::csDestroying)) return true;
    return false;
}

// The steps the group layout operations share: the unlocked selection in its
// order; active, something selected, pruned by CheckParent and still
// something left; one control repainted with its handles, or a group's marks;
// OnMoveSizeControl for every selected control.
std::vector<vcl::TControl*> UnlockedSelection(const TCustomFormDesigner& D);
bool PrepareGroup(TCustomFormDesigner& D);
void RedrawGroup(TCustomFormDesigner& D);
void NotifyMoveSize(TCustomFormDesigner& D);

// Hands the exception being handled to Application.HandleException; never raises.
void ReportToApplication(vcl::TObject* Sender) noexcept;

// Lets the application handle what is queued (pending repaints, the posted
// copies of mouse messages).
inline void PumpMessages() {
    if (vcl::Application != nullptr) vcl::Application->ProcessMessages();
}

// Marks every member of a selection of two or more (one control shows grab handles).
inline void RedrawMultiSelect(TCustomFormDesigner& Designer) {
    const int Count = Designer.ControlCount();
    if (Count < 2) return;
    for (int I = 0; I < Count; ++I)
        Designer.DrawMultiSelect(Designer.Controls(I));
}

// The grab handles may show again and are re-placed.
inline void EnableGrabs(TCustomFormDesigner& Designer) {
    if (TGrabHandles* Grabs = Designer.GrabHandles()) {
        Grabs->SetEnabled(true);
        Grabs->Update(true);
    }
}

// Lock ... Unlock of a designer for one scope, also when a handler raises.
class TLockGuard {
public:
    explicit TLockGuard(TCustomFormDesigner& Designer) : FDesigner(Designer) { FDesigner.Lock(); }
    ~TLockGuard() { FDesigner.Unlock(); }
    TLockGuard(const TLockGuard&) = delete;
    TLockGuard& operator=(const TLockGuard&) = delete;

private:
    TCustomFormDesigner& FDesigner;
};

// The end of a mouse action's hold on the pointer: when the scope is left the
// capture (when the form still holds it: one another window took is theirs)
// and the cursor clip are released; when it is left by an exception the grab
// handles are enabled again too (the normal path has placed them).
class TMouseRelease {
public:
    explicit TMouseRelease(TCustomFormDesigner& Designer) : FDesigner(Designer) {}
    ~TMouseRelease() {
        const bool Unwinding = std::uncaught_exceptions() > FExceptions;
        try {
            vcl::TCustomForm* Form = FDesigner.ParentForm();
            if (Form != nullptr && Form->HandleAllocated() && win::GetCapture() == Form->Handle())
                win::ReleaseCapture();
            win::ClipCursor(nullptr);
            if (Unwinding) EnableGrabs(FDesigner);
        } catch (...) {
            // Nothing leaves a destructor; the pointer is free either way.
        }
    }
    TMouseRelease(const TMouseRelease&) = delete;
    TMouseRelease& operator=(const TMouseRelease&) = delete;

private:
    TCustomFormDesigner& FDesigner;
    int FExceptions = std::uncaught_exceptions();
};

// Runs Undo when the scope is left by an exception (a step begun and not finished).
template <class F> class TUndoOnThrow {
public:
    explicit TUndoOnThrow(F Undo) : FUndo(std::move(Undo)) {}
    ~TUndoOnThrow() {
        if (std::uncaught_exceptions() <= FExceptions) return;
        try {
            FUndo();
        } catch (...) {
            // The exception on its way out is the one to report.
        }
    }
    TUndoOnThrow(const TUndoOnThrow&) = delete;
    TUndoOnThrow& operator=(const TUndoOnThrow&) = delete;

private:
    F FUndo;
    int FExceptions = std::uncaught_exceptions();
};

// GetDCEx(Wnd, no region, Flags) lent to Canvas while this lives.
class TLentDc {
public:
    TLentDc(vcl::TCanvas& Canvas, win::HWND Wnd, win::DWORD Flags)
        : FCanvas(Canvas), FWnd(Wnd), FDc(win::GetDCEx(Wnd, win::HRGN(), Flags)) {
        FCanvas.SetHandle(FDc);
    }
    ~TLentDc() {
        FCanvas.SetHandle(win::HDC());
        win::ReleaseDC(FWnd, FDc);
    }
    TLentDc(const TLentDc&) = delete;
    TLentDc& operator=(const TLentDc&) = delete;

private:
    vcl::TCanvas& FCanvas;
    win::HWND FWnd;
    win::HDC FDc;
};

} // namespace fd::detail

namespace fd {

class TCustomFormDesigner::TMarksHold {
public:
    explicit TMarksHold(TCustomFormDesigner& Designer) : FDesigner(Designer) {
        ++FDesigner.FMarksHeld;
    }
    ~TMarksHold() {
        if (--FDesigner.FMarksHeld > 0 || !FDesigner.FMarksWanted) return;
        FDesigner.FMarksWanted = false;
        FDesigner.RequestMarks();
    }
    TMarksHold(const TMarksHold&) = delete;
    TMarksHold& operator=(const TMarksHold&) = delete;

private:
    TCustomFormDesigner& FDesigner;
};

} // namespace fd
