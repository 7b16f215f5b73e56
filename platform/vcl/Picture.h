#pragma once
// TPicture: holds one graphic of any registered kind (a TBitmap so far), as
// an image control's Picture property does. Setting Graphic stores a copy;
// Bitmap makes the picture hold a bitmap (replacing another kind of graphic).
// Changes of the graphic raise the picture's OnChange.
//
// Graphic classes are registered by file extension ("bmp" for TBitmap), so a
// picture can load a file by its name, and by class name, so a form stream's
// picture data (the class name as a short string, then the graphic's own data)
// can be read back.

#include <memory>
#include <string>
#include <string_view>

#include "classes/Events.h"
#include "classes/Persistent.h"
#include "rtl/Streams.h"
#include "vcl/Graphic.h"

namespace vcl {

class TBitmap;

using TGraphicFactory = std::unique_ptr<TGraphic> (*)();

// Registers GraphicClass for files ending in "." + Extension (any case).
void RegisterFileFormat(std::string_view Extension, std::string_view Description,
                        TClass GraphicClass, TGraphicFactory Create);
template <class T>
void RegisterFileFormat(std::string_view Extension, std::string_view Description) {
    RegisterFileFormat(Extension, Description, T::StaticClass(),
                       [] { return std::unique_ptr<TGraphic>(new T); });
}
void UnregisterGraphicClass(TClass GraphicClass);
// A new graphic of a registered class; null when no such class is registered.
std::unique_ptr<TGraphic> CreateGraphic(std::string_view ClassName);

class TPicture : public TPersistent {
    FD_CLASS(TPicture, TPersistent)
public:
    TPicture();
    ~TPicture() override;

    // From a TPicture or a TGraphic (copied), or nullptr (empties the picture).
    void Assign(TPersistent* Source) override;

    TGraphic* Graphic() const { return FGraphic.get(); }
    // Stores a copy of Value (nullptr empties the picture). A graphic of a
    // class that is not registered raises EInvalidGraphic.
    void SetGraphic(TGraphic* Value);
    // The picture's bitmap, made (empty) when it holds none or another kind.
    TBitmap* Bitmap();
    void SetBitmap(TBitmap* Value);

    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

    // By the file's extension: EInvalidGraphic "Unknown picture file extension
    // (.xyz)" when no graphic class is registered for it.
    void LoadFromFile(const std::string& FileName);
    // Nothing for an empty picture.
    void SaveToFile(const std::string& FileName);

    // The form-stream shape: the graphic's class name as a short string ("" for
    // none), then the graphic's own data. An unknown class name raises
    // EInvalidGraphic "Unknown picture class <name>".
    void ReadData(TStream& Stream);
    void WriteData(TStream& Stream);

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

protected:
    // Data (ReadData / WriteData), written when the picture holds a graphic
    // or, against an ancestor, differs from it.
    void DefineProperties(TFiler* Filer) override;
    void Changed();

private:
    void Install(std::unique_ptr<TGraphic> Graphic);

    std::unique_ptr<TGraphic> FGraphic;
    TNotifyEvent FOnChange;
};

} // namespace vcl
