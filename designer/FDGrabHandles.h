#pragma once
// The grab handles of unit FDMain: eight small windows around the current
// control while it is the only selected one. Each handle is a sibling of the
// control (a child of the control's parent), shows the designer's normal or
// locked grab image and the size cursor of its direction.
//
// The set owns its handles. They live in the control's container, so the set
// takes free notifications on the container and on the control: a container
// about to be freed gets its handles taken back to the form first, and a
// handle freed by anyone else leaves the set (Update skips the missing one).

#include <array>
#include <vector>

#include "designer/FDTypes.h"
#include "vcl/Cursors.h"
#include "vcl/CustomControl.h"

namespace vcl {
class TCustomForm;
}

namespace fd {

class TCustomFormDesigner;
class TGrabHandles;

// The cursor a handle shows: the size cursor of its direction (crArrow for gpNone).
vcl::TCursor GrabCursor(TGrabPosition Position);

class TGrabHandle : public vcl::TCustomControl {
    FD_CLASS(TGrabHandle, vcl::TCustomControl)
public:
    // AOwner is the TGrabHandles the handle belongs to.
    explicit TGrabHandle(vcl::TComponent* AOwner);

    TGrabPosition Position() const { return FPosition; }
    void SetPosition(TGrabPosition Value);
    // Bounds of the surrounded control in its parent's client coordinates.
    const win::RECT& Rect() const { return FRect; }
    void SetRect(const win::RECT& Value);
    bool Locked() const { return FLocked; }
    void SetLocked(bool Value);

    // Places the window from the position, the rectangle and the grab size.
    void UpdateCoords();
    void SetArrowCursor();

    TGrabHandles* GrabHandles() const;
    TCustomFormDesigner* Designer() const;

protected:
    void Paint() override;
    void WndProc(vcl::TMessage& Message) override;

private:
    int GrabSize() const;

    TGrabPosition FPosition = gpNone;
    win::RECT FRect;
    bool FLocked = false;
};

class TGrabHandles : public vcl::TComponent {
    FD_CLASS(TGrabHandles, vcl::TComponent)
public:
    // AOwner is the designer; the eight handles are made hidden on its form.
    explicit TGrabHandles(vcl::TComponent* AOwner);
    ~TGrabHandles() override;

    vcl::TControl* Control() const { return FControl; }
    // Moves the handles to Value (when enabled): shown when it is alone in the selection.
    void SetControl(vcl::TControl* Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    // Recomputes visibility and re-places the handles (only while the designer is active).
    void Update(bool HideFirst);
    // Re-places shown handles whose control moved by any cause (pumps nothing).
    void Follow();
    void BringToFront();
    // The handles are windowed children of their container, so they count in
    // its tab order: put last there, they leave the designed controls the
    // TabOrder values they have without them (which is what a form saved
    // while designing must hold, whatever is selected).
    void KeepLastInTabOrder();

    TGrabPosition FindHandle(win::HWND Wnd) const;
    TGrabHandle* FindHandleControl(win::HWND Wnd) const;
    // One of the eight, and only while the handles are shown.
    bool IsGrabHandle(const vcl::TControl* Control) const;
    // The handle at Position; null for gpNone or a handle that was freed.
    TGrabHandle* Handles(TGrabPosition Position) const { return FHandles[std::size_t(Position)]; }

    TCustomFormDesigner* GetDesigner() const;
    vcl::TCustomForm* GetParentForm() const;

protected:
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

private:
    void Place(bool HideFirst);
    void UpdateHandle(TGrabHandle* Handle, bool HideFirst);
    void ParkHandle(TGrabHandle* Handle);
    void MoveHandlesToForm();
    // Follows FControl and the handles' container with free notifications.
    void RefreshLinks();

    std::array<TGrabHandle*, 9> FHandles{}; // indexed by TGrabPosition; gpNone stays null
    vcl::TControl* FControl = nullptr;
    bool FVisible = false;
    bool FEnabled = false;
    vcl::TWinControl* FContainer = nullptr; // the parent the handles were put into
    std::vector<vcl::TComponent*> FLinked;  // components we hold free notifications on
};

} // namespace fd
