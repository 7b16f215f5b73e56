#pragma once
// The standard controls (the class library's StdCtrls unit in one include):
// buttons, labels, edits, memos, check boxes, radio buttons, list boxes and
// group boxes.

#include "vcl/Button.h"
#include "vcl/CheckBox.h"
#include "vcl/Edit.h"
#include "vcl/GroupBox.h"
#include "vcl/Label.h"
#include "vcl/ListBox.h"
#include "vcl/Memo.h"
#include "vcl/RadioButton.h"
#include "vcl/StdCtrlTypes.h"

namespace vcl {

// Registers every standard control, menu and extra control class (StdCtrls,
// ExtCtrls, Buttons, Menus) for creation by name (GetClass / FindClass), as
// form streams need. Calling it again does nothing; it runs by itself when
// any standard control is linked into the program.
void RegisterStdControls();

} // namespace vcl
