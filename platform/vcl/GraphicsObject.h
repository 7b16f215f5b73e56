#pragma once
// TGraphicsObject: the common base of TFont, TPen and TBrush. Each of them
// describes a drawing object and makes the window system's object (its Handle)
// on first use; a change of a value the handle depends on frees the handle, so
// the next use makes a new one, and then raises OnChange. A canvas listens to
// its own pen, brush and font through OnChange to select the new handles.

#include "classes/Events.h"
#include "classes/Persistent.h"

namespace vcl {

class TGraphicsObject : public TPersistent {
    FD_CLASS(TGraphicsObject, TPersistent)
public:
    TGraphicsObject() = default;

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

protected:
    // Frees the handle (FreeHandle) when HandleChanged, then raises OnChange.
    void Changed(bool HandleChanged = true);
    virtual void FreeHandle() = 0;

private:
    TNotifyEvent FOnChange;
};

} // namespace vcl
