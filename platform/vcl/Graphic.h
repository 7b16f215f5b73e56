#pragma once
// TGraphic: the base of pictures a canvas can draw (TBitmap). A graphic knows
// its size, whether it is empty, how to draw itself into a rectangle of a
// canvas and how to read and write itself as a file or stream. Changes mark it
// Modified and raise OnChange.

#include <string>

#include "classes/Events.h"
#include "classes/Persistent.h"
#include "rtl/Exceptions.h"
#include "rtl/Streams.h"
#include "win/WinTypes.h"

namespace vcl {

class TCanvas;

FD_DECLARE_EXCEPTION(EInvalidGraphic, Exception);
FD_DECLARE_EXCEPTION(EInvalidGraphicOperation, Exception);

class TGraphic : public TPersistent {
    FD_CLASS(TGraphic, TPersistent)
public:
    TGraphic() = default;

    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual void SetWidth(int Value) = 0;
    virtual int Height() const = 0;
    virtual void SetHeight(int Value) = 0;
    virtual void SetSize(int AWidth, int AHeight);

    bool Modified() const { return FModified; }
    // True raises OnChange; false only clears the flag.
    void SetModified(bool Value);
    bool Transparent() const { return FTransparent; }
    virtual void SetTransparent(bool Value);

    virtual void LoadFromStream(TStream& Stream) = 0;
    virtual void SaveToStream(TStream& Stream) = 0;
    // Through a TFileStream: EFOpenError / EFCreateError when the file cannot
    // be opened or created.
    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName);

    // The graphic as a form stream carries it in a binary property (the base:
    // the stream format itself; TBitmap puts a 32-bit size first).
    virtual void ReadData(TStream& Stream) { LoadFromStream(Stream); }
    virtual void WriteData(TStream& Stream) { SaveToStream(Stream); }

    // The same class holding the same image (their streams are equal).
    virtual bool Equals(TGraphic& Graphic);

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

protected:
    friend class TCanvas;
    // Data (ReadData / WriteData), written when the graphic is not empty or,
    // against an ancestor, differs from it.
    void DefineProperties(TFiler* Filer) override;
    // Draws the graphic scaled into Rect of Canvas.
    virtual void Draw(TCanvas* Canvas, const win::RECT& Rect) = 0;
    // Marks the graphic modified and raises OnChange.
    virtual void Changed();

private:
    bool FModified = false;
    bool FTransparent = false;
    TNotifyEvent FOnChange;
};

} // namespace vcl
