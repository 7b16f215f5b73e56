#pragma once
// TScreen: the screen object (global Screen). Its Cursor, while it is not
// crDefault, is shown over every window of the application; it knows the
// forms, the active form and control, the screen size, and maps cursor
// numbers to cursor handles.

#include <map>
#include <vector>

#include "classes/Component.h"
#include "vcl/Cursors.h"
#include "win/WinTypes.h"

namespace vcl {

class TCustomForm;
class TWinControl;

class TScreen : public TComponent {
    FD_CLASS(TScreen, TComponent)
public:
    explicit TScreen(TComponent* AOwner);
    ~TScreen() override;

    TCursor Cursor() const { return FCursor; }
    // Shows the cursor at once (or, for crDefault, the one of the window under
    // the mouse).
    void SetCursor(TCursor Value);
    // The cursor handle of a cursor number; unknown numbers give the arrow.
    win::HCURSOR Cursors(TCursor Index) const;
    void SetCursors(TCursor Index, win::HCURSOR Handle);

    TCustomForm* ActiveForm() const { return FActiveForm; }
    TWinControl* ActiveControl() const { return FActiveControl; }
    int FormCount() const { return int(FForms.size()); }
    // Raises EListError for an index out of range.
    TCustomForm* Forms(int Index) const;
    int Width() const;
    int Height() const;

private:
    friend class TCustomForm;
    void AddForm(TCustomForm* Form);
    void RemoveForm(TCustomForm* Form);
    void SetActiveForm(TCustomForm* Form);
    void SetActiveControl(TWinControl* Control) { FActiveControl = Control; }

    TCursor FCursor = crDefault;
    std::vector<TCustomForm*> FForms;
    TCustomForm* FActiveForm = nullptr;
    TWinControl* FActiveControl = nullptr;
    std::map<TCursor, win::HCURSOR> FCustomCursors;
};

// The screen object; null outside InitApplication .. DoneApplication.
extern TScreen* Screen;

} // namespace vcl
