// TMainMenu and its bar.

#include "vcl/MainMenu.h"

#include "vcl/Brush.h"
#include "vcl/ControlDraw.h"
#include "vcl/Forms.h"
#include "vcl/MenuTracker.h"
#include "win/Rects.h"
#include "win/gdi/Gdi.h"

namespace vcl {

namespace {
constexpr int BarHeight = 19;
constexpr int ItemPadding = 7;
} // namespace

TMenuBar::TMenuBar(TMainMenu* Menu) : TCustomControl(nullptr), FMenu(Menu) {
    FControlStyle = {csCaptureMouse, csClickEvents};
    FColor = clMenu;
    FParentColor = false;
    SetBounds(0, 0, 100, BarHeight);
}

std::vector<TMenuItem*> TMenuBar::VisibleItems() const {
    std::vector<TMenuItem*> Items;
    TMenuItem* Root = FMenu->Items();
    for (int I = 0; I < Root->Count(); ++I)
        if (Root->Items(I)->Visible()) Items.push_back(Root->Items(I));
    return Items;
}

win::RECT TMenuBar::ItemRect(int Index) const {
    const std::vector<TMenuItem*> Items = VisibleItems();
    int X = 2;
    for (int I = 0; I < int(Items.size()); ++I) {
        const int W = MeasureText(EffectiveFont(), Items[std::size_t(I)]->Caption(), win::DT_SINGLELINE).cx + 2 * ItemPadding;
        if (I == Index) return {X, 1, X + W, FHeight - 1};
        X += W;
    }
    return {};
}

int TMenuBar::ItemAtPos(win::POINT Pos) const {
    const int Count = int(VisibleItems().size());
    for (int I = 0; I < Count; ++I)
        if (win::PtInRect(ItemRect(I), Pos)) return I;
    return -1;
}

void TMenuBar::DropDown(int Index, bool FromKeyboard) {
    TControlGuard Guard(this);
    while (Guard.Alive()) {
        const std::vector<TMenuItem*> Items = VisibleItems();
        if (Index < 0 || Index >= int(Items.size())) break;
        TMenuItem* Item = Items[std::size_t(Index)];
        FHighlighted = Index;
        Repaint();
        if (Item->Count() == 0) {
            FHighlighted = -1;
            Invalidate();
            if (Item->Enabled()) Item->Click();
            return;
        }
        const win::RECT R = ItemRect(Index);
        TMenuTracker Tracker;
        Tracker.SetBarMode(true);
        Tracker.SetSelectFirst(FromKeyboard);
        TMenuItem* Chosen = Tracker.Track(Item, ClientToScreen({R.left, R.bottom}));
        if (!Guard.Alive()) return;
        FHighlighted = -1;
        Invalidate();
        if (Chosen != nullptr) {
            Chosen->Click();
            return;
        }
        if (Tracker.ExitDirection() != 0) {
            Index = (Index + Tracker.ExitDirection() + int(Items.size())) % int(Items.size());
            FromKeyboard = true;
            continue;
        }
        // A press on another caption of the bar opens that menu instead.
        if (Tracker.CancelledByClick()) {
            const int Other = ItemAtPos(ScreenToClient(Tracker.CancelPoint()));
            if (Other >= 0 && Other != Index) {
                Index = Other;
                FromKeyboard = false;
                continue;
            }
        }
        return;
    }
}

void TMenuBar::Dispatch(TMessage& Message) {
    if (Message.Msg == win::WM_LBUTTONDOWN) {
        inherited::Dispatch(Message);
        SetMouseCapture(false);
        const int Index = ItemAtPos(Message.Pos());
        if (Index >= 0) DropDown(Index, false);
        return;
    }
    if (Message.Msg == CM_DIALOGCHAR && (Message.LParam & win::KF_ALTDOWN_BIT) != 0) {
        const std::vector<TMenuItem*> Items = VisibleItems();
        for (int I = 0; I < int(Items.size()); ++I)
            if (IsAccel(Message.WParam, Items[std::size_t(I)]->Caption())) {
                Message.Result = 1;
                DropDown(I, true);
                return;
            }
    }
    inherited::Dispatch(Message);
}

void TMenuBar::Paint() {
    TCanvas* C = Canvas();
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(clMenu);
    C->FillRect(ClientRect());
    C->SetFont(EffectiveFont());
    const std::vector<TMenuItem*> Items = VisibleItems();
    for (int I = 0; I < int(Items.size()); ++I) {
        win::RECT R = ItemRect(I);
        if (I == FHighlighted) {
            win::RECT Edge = R;
            win::DrawEdge(C->Handle(), Edge, win::BDR_SUNKENOUTER, win::BF_RECT);
        }
        win::SetTextColor(C->Handle(), ColorToRGB(clMenuText));
        DrawCaption(C, Items[std::size_t(I)]->Caption(), R, win::DT_SINGLELINE | win::DT_CENTER | win::DT_VCENTER,
                    Items[std::size_t(I)]->Enabled());
    }
}

// --- TMainMenu ---------------------------------------------------------------------------------

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}

TMainMenu::~TMainMenu() {
    if (FBar != nullptr) {
        TMenuBar* Bar = FBar;
        FBar = nullptr;
        delete Bar;
    }
}

void TMainMenu::AttachTo(TCustomForm* Form) {
    if (FBar != nullptr || Form == nullptr) return;
    FBar = new TMenuBar(this);
    FBar->SetAlign(alTop);
    FBar->SetParent(Form);
    FBar->SendToBack();
    // The bar goes with the form when the form goes first.
    Form->FreeNotification(this);
}

void TMainMenu::Loaded() {
    inherited::Loaded();
    AttachTo(dynamic_cast<TCustomForm*>(Owner()));
}

void TMainMenu::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && FBar != nullptr && AComponent == FBar->Parent()) FBar = nullptr;
}

} // namespace vcl
