/*
 * Draws a 90 by 42 control that stands for a component, and converts between its own position and
 * the component's packed design position. The constructor unpacks that position once and
 * StorePosition packs it back, so a move of the icon reaches the component only at that call. When
 * the component goes, the pointer is cleared and Paint stops after the plain box.
 */
#include "ComponentIcon.h"

#include <algorithm>
#include <cstdint>

#include "ide/DesignRegistry.h"
#include "vcl/Bitmap.h"
#include "vcl/Brush.h"
#include "vcl/Canvas.h"
#include "vcl/Colors.h"
#include "vcl/Pen.h"

namespace fdide {

using namespace vcl;

TComponentIcon::TComponentIcon(TComponent* AOwner, TComponent* Component)
    : TCustomControl(AOwner), FComponent(Component) {
    // The low half holds Left and the high half Top, both signed 16-bit: 0x0014FFFB gives Left -5
    // and Top 20.
    const auto Info = static_cast<std::uint32_t>(Component->DesignInfo());
    SetBounds(std::int16_t(Info & 0xFFFF), std::int16_t(Info >> 16), 90, 42);
    Component->FreeNotification(this);
}

void TComponentIcon::StorePosition() {
    // The mask keeps the sign bits of a negative Left out of Top's half.
    FComponent->SetDesignInfo(
        std::int32_t((std::uint32_t(Top()) << 16) | (std::uint32_t(Left()) & 0xFFFF)));
}

void TComponentIcon::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FComponent) {
        // The host frees its icons with the form; until then it stays out of sight.
        FComponent = nullptr;
        SetVisible(false);
    }
}

void TComponentIcon::Paint() {
    TCanvas* C = Canvas();
    C->Brush()->SetColor(clBtnFace);
    C->FillRect(ClientRect());
    const int X = (Width() - 28) / 2;
    C->Pen()->SetColor(clGray);
    C->Rectangle(X, 0, X + 28, 28);
    if (FComponent == nullptr) return;
    if (auto Picture = fd::LoadComponentBitmap(FComponent->ClassType()))
        C->Draw(X + 2, 2, Picture.get());
    const std::string Name = FComponent->Name();
    C->Brush()->SetColor(clBtnFace);
    C->TextOut(std::max(0, (Width() - C->TextWidth(Name)) / 2), 29, Name);
}

} // namespace fdide
