// TCustomFormDesigner as a component: construction, destruction, removal
// notifications, the parent form and Update.

#include "classes/StringList.h"
#include "designer/FDShared.h"
#include "designer/FDUndo.h"
#include "dialogs/FDAlPal.h"
#include "vcl/Bitmap.h"
#include "vcl/Brush.h"
#include "vcl/Canvas.h"
#include "vcl/Forms.h"
#include "vcl/HintWindow.h"

namespace fd {

using namespace vcl;

namespace {

// Hears the designer's destruction before the designer's owned components
// (palette, hint window, grab handles) are freed, which the component model
// does before any destructor runs: an active designer leaves while all of
// them are still there.
class TDestroyWatch : public TComponent {
public:
    explicit TDestroyWatch(TCustomFormDesigner* Designer)
        : TComponent(nullptr), FDesigner(Designer) {
        FDesigner->FreeNotification(this);
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == FDesigner && FDesigner->Active()) {
            try {
                FDesigner->SetActive(false);
            } catch (...) {
                // A handler's error must not stop the destruction.
            }
        }
    }

private:
    TCustomFormDesigner* FDesigner;
};

} // namespace

namespace detail {

void ReportToApplication(TObject* Sender) noexcept {
    try {
        if (Application != nullptr) Application->HandleException(Sender);
    } catch (...) {
        // The application's own handler raised: nothing is left to tell.
    }
}

} // namespace detail

TCustomFormDesigner::TCustomFormDesigner(TComponent* AOwner) : TComponent(AOwner) {
    FPaletteForm = new TfrmAlignmentPalette(this);
    // Applied at once, so the palette shows from the start what the set says.
    SetAlignmentPalette({apStayOnTop, apShowHints});
    FLockedGrabBitmap = std::make_unique<TBitmap>();
    FNormalGrabBitmap = std::make_unique<TBitmap>();
    FHintWindow = new THintWindow(this);
    FHintWindow->SetColor(clInfoBk);
    FDrawCanvas = std::make_unique<TCanvas>();
    // The transparent list has no change handler: nothing the designer draws
    // depends on it (the grab handles' look and visibility follow the locked
    // and the protected list, and a transparent control is never selected),
    // so an edit in place has nothing to refresh; it counts at the next query.
    for (TListType List : {ltLocked, ltProtected})
        FLists[std::size_t(List)].Names->SetOnChange(Bind(this, &TCustomFormDesigner::ListChange));
    FGridBitmap = std::make_unique<TBitmap>();
    FSavedBrush = std::make_unique<TBrush>();
    FDestroyWatch = std::make_unique<TDestroyWatch>(this);
    UpdateGrid();
}

TCustomFormDesigner::~TCustomFormDesigner() {
    // Normally the destroy watch has deactivated already; this covers a
    // designer destroyed without delete.
    if (FActive) {
        try {
            SetActive(false);
        } catch (...) {
        }
    }
    LeaveMouseAction();
    if (FGrabHandles != nullptr) {
        delete FGrabHandles;
        FGrabHandles = nullptr;
    }
    for (TControlList& List : FLists)
        List.Names.reset();
    FSavedBrush.reset();
    FGridBitmap.reset();
    FControls.Clear();
    FDrawCanvas.reset();
    FLockedGrabBitmap.reset();
    FNormalGrabBitmap.reset();
    FDestroyWatch.reset();
}

TCustomForm* TCustomFormDesigner::GetParentForm() const {
    return dynamic_cast<TCustomForm*>(Owner());
}

void TCustomFormDesigner::Update() {
    UpdateGrid();
    UpdateGrabs();
    detail::RedrawMultiSelect(*this);
}

void TCustomFormDesigner::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove || AComponent == nullptr) return;
    // References that must not outlive what they point at.
    if (AComponent == FPaletteForm) FPaletteForm = nullptr;
    if (AComponent == FHintWindow) FHintWindow = nullptr;
    if (AComponent == FGrabHandles) FGrabHandles = nullptr;
    if (AComponent == FPopupMenu) FPopupMenu = nullptr;
    if (AComponent == FPopupControl) FPopupControl = nullptr;
    if (AComponent == FSelectContainer) FSelectContainer = nullptr;
    if (AComponent == FUndoHistory) FUndoHistory = nullptr;

    auto* Control = dynamic_cast<TControl*>(AComponent);
    const int Index = ControlIndex(Control);
    if (Index < 0) return;
    if (ComponentState().Contains(csDestroying)) {
        // Going too (with the form, say): only forget the control, quietly.
        FControls.Delete(Index);
        return;
    }
    // The notification comes from the control's destruction: nothing may
    // leave it. A handler's error goes to the application.
    try {
        DeleteControl(Control);
        if (FGrabHandles != nullptr) FGrabHandles->SetControl(GetControl());
        LeaveMouseAction();
        Update();
    } catch (...) {
        if (FControls.IndexOf(Control) != -1) FControls.Remove(Control);
        detail::ReportToApplication(this);
    }
}

void TCustomFormDesigner::ReleaseControl(TControl* Control) {
    if (Control != FPopupControl && Control != FSelectContainer) RemoveFreeNotification(Control);
}

void TCustomFormDesigner::SetPopupMenu(TPopupMenu* Value) {
    if (FPopupMenu == Value) return;
    if (FPopupMenu != nullptr) RemoveFreeNotification(FPopupMenu);
    FPopupMenu = Value;
    if (FPopupMenu != nullptr) FreeNotification(FPopupMenu);
}

} // namespace fd
