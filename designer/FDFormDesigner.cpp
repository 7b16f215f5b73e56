// TFormDesigner: the published face of the designer, 40 properties and
// events in their order with their defaults, then the options of the design aids and those of
// layouts that survive, so a form that owns a designer streams it.

#include "classes/StringList.h"
#include "designer/FDMain.h"
#include "vcl/Colors.h"

namespace fd {

using namespace vcl;

// Pairs each published name with a getter and setter of TCustomFormDesigner, the base class that
// holds the state. A value equal to its declared default is left out of the stream, so a default
// here has to match what a newly built designer starts with, or that value is lost on loading.
// Control lists, events and a few others declare no default. Loading goes through the same
// setters, so their clamping and repainting also apply to streamed values.
void TFormDesigner::DeclarePublished(TClassBuilder<TFormDesigner>& c) {
    using D = TCustomFormDesigner;
    c.Prop("ClearBeforeLoad", &D::ClearBeforeLoad, &D::SetClearBeforeLoad).Default(false);
    c.Prop("MessageProcessor", &D::MessageProcessor, &D::SetMessageProcessor).Default(mpEvent);
    c.Prop("LockedControls", &D::LockedControls, &D::SetLockedControls);
    c.Prop("LockedInverse", &D::LockedInverse, &D::SetLockedInverse).Default(false);
    c.Prop("LockChildren", &D::LockChildren, &D::SetLockChildren).Default(cmNone);
    c.Prop("ProtectedControls", &D::ProtectedControls, &D::SetProtectedControls);
    c.Prop("ProtectedInverse", &D::ProtectedInverse, &D::SetProtectedInverse).Default(false);
    c.Prop("ProtectChildren", &D::ProtectChildren, &D::SetProtectChildren).Default(cmNone);
    c.Prop("ProtectMode", &D::ProtectMode, &D::SetProtectMode).Default(pmUnselect);
    c.Prop("TransparentControls", &D::TransparentControls, &D::SetTransparentControls);
    c.Prop("TransparentInverse", &D::TransparentInverse, &D::SetTransparentInverse).Default(false);
    c.Prop("TransparentChildren", &D::TransparentChildren, &D::SetTransparentChildren)
        .Default(cmNone);
    c.Prop("PopupMenu", &D::PopupMenu, &D::SetPopupMenu);
    // SetGridStep clamps to 2 to 128, so a streamed 1 becomes 2. At 8 the grid tile is 8 by 8
    // pixels with one dot; a step of 4 gives a 32 by 32 tile with 64 dots.
    c.Prop("GridStep", &D::GridStep, &D::SetGridStep).Default(8);
    c.Prop("SnapToGrid", &D::SnapToGrid, &D::SetSnapToGrid).Default(false);
    c.Prop("DisplayGrid", &D::DisplayGrid, &D::SetDisplayGrid).Default(false);
    // clNone stands for the form's own colour: UpdateGrid then reads Form->Color(), so no fixed
    // colour is stored.
    c.Prop("DesignerColor", &D::DesignerColor, &D::SetDesignerColor)
        .Type(TypeInfoColor())
        .Default(clNone);
    // With clNone the dots take the colour of the form's font.
    c.Prop("GridColor", &D::GridColor, &D::SetGridColor).Type(TypeInfoColor()).Default(clNone);
    // On by default, so it is false that reaches the stream.
    c.Prop("ShowMoveSizeHint", &D::ShowMoveSizeHint, &D::SetMoveSizeHint).Default(true);
    // TGrabHandle::GrabSize falls back to the same 5 when it finds no designer, so change both
    // together. SetGrabSize clamps to 3 to 32.
    c.Prop("GrabSize", &D::GrabSize, &D::SetGrabSize).Default(5);
    // The default is a set of two options compared as a whole: taking out either one is enough to
    // have the property stored.
    c.Prop("AlignmentPalette", &D::AlignmentPalette, &D::SetAlignmentPalette)
        .Default(TAlignmentPaletteOptions{apStayOnTop, apShowHints});
    c.Prop("NormalGrabBorder", &D::NormalGrabBorder, &D::SetNormalGrabBorder)
        .Type(TypeInfoColor())
        .Default(clBlack);
    c.Prop("NormalGrabFill", &D::NormalGrabFill, &D::SetNormalGrabFill)
        .Type(TypeInfoColor())
        .Default(clBlack);
    c.Prop("LockedGrabBorder", &D::LockedGrabBorder, &D::SetLockedGrabBorder)
        .Type(TypeInfoColor())
        .Default(clBlack);
    // The grey inside tells a locked handle from a normal one, which is black throughout.
    c.Prop("LockedGrabFill", &D::LockedGrabFill, &D::SetLockedGrabFill)
        .Type(TypeInfoColor())
        .Default(clGray);
    c.Prop("OnMoveSizeControl", &D::OnMoveSizeControl, &D::SetOnMoveSizeControl);
    c.Prop("OnLoadControl", &D::OnLoadControl, &D::SetOnLoadControl);
    c.Prop("OnSaveControl", &D::OnSaveControl, &D::SetOnSaveControl);
    c.Prop("OnSelectControl", &D::OnSelectControl, &D::SetOnSelectControl);
    c.Prop("OnControlDblClick", &D::OnControlDblClick, &D::SetOnControlDblClick);
    c.Prop("OnAddControl", &D::OnAddControl, &D::SetOnAddControl);
    c.Prop("OnDeleteControl", &D::OnDeleteControl, &D::SetOnDeleteControl);
    c.Prop("OnActivate", &D::OnActivate, &D::SetOnActivate);
    c.Prop("OnDeactivate", &D::OnDeactivate, &D::SetOnDeactivate);
    c.Prop("OnKeyDown", &D::OnKeyDown, &D::SetOnKeyDown);
    c.Prop("OnKeyUp", &D::OnKeyUp, &D::SetOnKeyUp);
    c.Prop("OnMessage", &D::OnMessage, &D::SetOnMessage);
    c.Prop("OnMoveLimit", &D::OnMoveLimit, &D::SetOnMoveLimit);
    c.Prop("OnSizeLimit", &D::OnSizeLimit, &D::SetOnSizeLimit);
    c.Prop("OnReadError", &D::OnReadError, &D::SetOnReadError);
    // The design aids beyond the classic designer, off by default (nothing stored).
    c.Prop("SmartGuides", &D::SmartGuides, &D::SetSmartGuides).Default(false);
    c.Prop("GuideThreshold", &D::GuideThreshold, &D::SetGuideThreshold).Default(4);
    c.Prop("SnapToGridPoints", &D::SnapToGridPoints, &D::SetSnapToGridPoints).Default(false);
    c.Prop("ReparentByDrag", &D::ReparentByDrag, &D::SetReparentByDrag).Default(false);
    // Layouts that survive, beyond the 40.
    c.Prop("LayoutOptions", &D::LayoutOptions, &D::SetLayoutOptions).Default(TLayoutOptions{});
    c.Prop("LayoutVersion", &D::LayoutVersion, &D::SetLayoutVersion);
    c.Prop("OnLayoutMerged", &D::OnLayoutMerged, &D::SetOnLayoutMerged);
    c.Prop("OnHideControl", &D::OnHideControl, &D::SetOnHideControl);
    c.Prop("OnRestoreControl", &D::OnRestoreControl, &D::SetOnRestoreControl);
}

} // namespace fd
