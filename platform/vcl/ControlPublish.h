#pragma once
// One-line helpers a control class uses in its DeclarePublished to publish the
// properties TControl and TWinControl keep public-but-unpublished, with the
// class library's names, defaults and stored rules:
//
//   static void DeclarePublished(vcl::TClassBuilder<TPanel>& c) {
//       Publish::Align(c);
//       Publish::Caption(c);
//       Publish::Color(c, clBtnFace);
//       Publish::OnClick(c);
//   }
//
// Properties appear in the order the helpers are called. TControl itself
// publishes Left, Top, Width, Height, Cursor and Hint, as the class library does.

#include "classes/ClassBuilder.h"
#include "vcl/Colors.h"
#include "vcl/Control.h"
#include "vcl/Cursors.h"
#include "vcl/WinControl.h"

namespace vcl::Publish {

template <class C> void Align(TClassBuilder<C>& c) {
    c.Prop("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
}
template <class C> void Anchors(TClassBuilder<C>& c) {
    c.Prop("Anchors", &TControl::Anchors, &TControl::SetAnchors).Default(TAnchors{akLeft, akTop});
}
template <class C> void Caption(TClassBuilder<C>& c) {
    c.Prop("Caption", &TControl::Caption, &TControl::SetCaption);
}
template <class C> void Text(TClassBuilder<C>& c) {
    c.Prop("Text", &TControl::Text, &TControl::SetText);
}
template <class C> void Color(TClassBuilder<C>& c, TColor Default = clWindow) {
    c.Prop("Color", &TControl::Color, &TControl::SetColor)
        .Type(TypeInfoColor())
        .Default(Default)
        .Stored(&TControl::IsColorStored);
}
template <class C> void Enabled(TClassBuilder<C>& c) {
    c.Prop("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
}
template <class C> void Font(TClassBuilder<C>& c) {
    c.Prop("Font", &TControl::Font, &TControl::SetFont).Stored(&TControl::IsFontStored);
}
template <class C> void ParentColor(TClassBuilder<C>& c, bool Default = true) {
    c.Prop("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(Default);
}
template <class C> void ParentFont(TClassBuilder<C>& c, bool Default = true) {
    c.Prop("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(Default);
}
template <class C> void ParentShowHint(TClassBuilder<C>& c) {
    c.Prop("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true);
}
// Needs the complete TPopupMenu (include the menus first).
template <class C, class M = TPopupMenu> void PopupMenu(TClassBuilder<C>& c) {
    c.Prop("PopupMenu", &TControl::template PopupMenu<M>, &TControl::template SetPopupMenu<M>);
}
template <class C> void ShowHint(TClassBuilder<C>& c) {
    c.Prop("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
        .Stored(&TControl::IsShowHintStored);
}
template <class C> void Visible(TClassBuilder<C>& c) {
    c.Prop("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
}
template <class C> void TabOrder(TClassBuilder<C>& c) {
    c.Prop("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
}
template <class C> void TabStop(TClassBuilder<C>& c, bool Default = false) {
    c.Prop("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(Default);
}

// Events.
template <class C> void OnClick(TClassBuilder<C>& c) {
    c.Prop("OnClick", &TControl::OnClick, &TControl::SetOnClick);
}
template <class C> void OnDblClick(TClassBuilder<C>& c) {
    c.Prop("OnDblClick", &TControl::OnDblClick, &TControl::SetOnDblClick);
}
template <class C> void OnMouseDown(TClassBuilder<C>& c) {
    c.Prop("OnMouseDown", &TControl::OnMouseDown, &TControl::SetOnMouseDown);
}
template <class C> void OnMouseMove(TClassBuilder<C>& c) {
    c.Prop("OnMouseMove", &TControl::OnMouseMove, &TControl::SetOnMouseMove);
}
template <class C> void OnMouseUp(TClassBuilder<C>& c) {
    c.Prop("OnMouseUp", &TControl::OnMouseUp, &TControl::SetOnMouseUp);
}
template <class C> void OnMouseEnter(TClassBuilder<C>& c) {
    c.Prop("OnMouseEnter", &TControl::OnMouseEnter, &TControl::SetOnMouseEnter);
}
template <class C> void OnMouseLeave(TClassBuilder<C>& c) {
    c.Prop("OnMouseLeave", &TControl::OnMouseLeave, &TControl::SetOnMouseLeave);
}
template <class C> void OnEnter(TClassBuilder<C>& c) {
    c.Prop("OnEnter", &TWinControl::OnEnter, &TWinControl::SetOnEnter);
}
template <class C> void OnExit(TClassBuilder<C>& c) {
    c.Prop("OnExit", &TWinControl::OnExit, &TWinControl::SetOnExit);
}
template <class C> void OnKeyDown(TClassBuilder<C>& c) {
    c.Prop("OnKeyDown", &TWinControl::OnKeyDown, &TWinControl::SetOnKeyDown);
}
template <class C> void OnKeyPress(TClassBuilder<C>& c) {
    c.Prop("OnKeyPress", &TWinControl::OnKeyPress, &TWinControl::SetOnKeyPress);
}
template <class C> void OnKeyUp(TClassBuilder<C>& c) {
    c.Prop("OnKeyUp", &TWinControl::OnKeyUp, &TWinControl::SetOnKeyUp);
}

// Runs of events that the classes publish together, in the class library's
// order.
template <class C>
void MouseButtonEvents(TClassBuilder<C>& c) { // OnMouseDown, OnMouseMove, OnMouseUp
    OnMouseDown(c);
    OnMouseMove(c);
    OnMouseUp(c);
}
template <class C> void KeyEvents(TClassBuilder<C>& c) { // OnKeyDown, OnKeyPress, OnKeyUp
    OnKeyDown(c);
    OnKeyPress(c);
    OnKeyUp(c);
}
template <class C>
void MouseEvents(TClassBuilder<C>& c) { // OnClick, OnDblClick and the button events
    OnClick(c);
    OnDblClick(c);
    MouseButtonEvents(c);
}

} // namespace vcl::Publish
