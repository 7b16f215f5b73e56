/*
 * Stores one graphic for a picture and finds graphic classes through a shared format table, by
 * file extension or by class name. Assigning, loading and stream reading each build a complete new
 * graphic first and then hand it to Install, so an exception on the way leaves the old graphic in
 * place. Install hooks the graphic's change event to the picture's own, and reports the
 * replacement as a change.
 */
#include "vcl/Picture.h"

#include <vector>

#include "classes/Identifiers.h"
#include "vcl/Bitmap.h"

namespace vcl {

namespace {

struct TFileFormat {
    std::string Extension;
    std::string Description;
    TClass GraphicClass;
    TGraphicFactory Create;
};

// The table is built on the first call, so registrations made during static initialisation work in
// any order. Adding or removing a format can move the entries, so pointers from FindExtension and
// FindClass must not be kept across that.
std::vector<TFileFormat>& FileFormats() {
    static std::vector<TFileFormat> Formats = {
        {"bmp", "Bitmaps", TBitmap::StaticClass(),
         [] { return std::unique_ptr<TGraphic>(new TBitmap); }},
    };
    return Formats;
}

// The first match wins: a second class registered for "bmp" would not replace TBitmap here.
const TFileFormat* FindExtension(std::string_view Extension) {
    for (const TFileFormat& Format : FileFormats())
        if (SameIdent(Format.Extension, Extension)) return &Format;
    return nullptr;
}

const TFileFormat* FindClass(std::string_view ClassName) {
    for (const TFileFormat& Format : FileFormats())
        if (SameIdent(Format.GraphicClass->ClassName(), ClassName)) return &Format;
    return nullptr;
}

// Searching for a dot or a slash keeps a dot in a directory name from counting: "old.d/photo"
// stops at the slash and gives "", while "old.d/photo.bmp" gives "bmp".
std::string ExtensionOf(const std::string& FileName) {
    const auto Dot = FileName.find_last_of("./");
    if (Dot == std::string::npos || FileName[Dot] != '.') return {};
    return FileName.substr(Dot + 1);
}

} // namespace

void RegisterFileFormat(std::string_view Extension, std::string_view Description,
                        TClass GraphicClass, TGraphicFactory Create) {
    FileFormats().push_back(
        {std::string(Extension), std::string(Description), GraphicClass, Create});
}

void UnregisterGraphicClass(TClass GraphicClass) {
    // One class may be registered for several extensions; all its entries go. Derived classes
    // stay.
    std::erase_if(FileFormats(),
                  [&](const TFileFormat& Format) { return Format.GraphicClass == GraphicClass; });
}

std::unique_ptr<TGraphic> CreateGraphic(std::string_view ClassName) {
    const TFileFormat* Format = FindClass(ClassName);
    return Format != nullptr ? Format->Create() : nullptr;
}

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::Assign(TPersistent* Source) {
    if (Source == nullptr) return SetGraphic(nullptr);
    // An empty source picture passes null on, which empties this one.
    if (auto* Picture = dynamic_cast<TPicture*>(Source)) return SetGraphic(Picture->Graphic());
    if (auto* Graphic = dynamic_cast<TGraphic*>(Source)) return SetGraphic(Graphic);
    inherited::Assign(Source);
}

void TPicture::SetGraphic(TGraphic* Value) {
    // Covers the picture's own graphic and null on an empty picture: no copy is made and OnChange
    // stays quiet.
    if (Value == FGraphic.get()) return;
    std::unique_ptr<TGraphic> Copy;
    if (Value != nullptr) {
        // The copy is created by class name, so a class derived from a registered one needs its
        // own registration.
        Copy = CreateGraphic(Value->ClassName());
        if (!Copy) throw EInvalidGraphic("Unknown picture class " + Value->ClassName());
        Copy->Assign(Value);
    }
    Install(std::move(Copy));
}

TBitmap* TPicture::Bitmap() {
    // Replacing the graphic goes through Install, so merely asking for the bitmap can raise
    // OnChange.
    if (!Is<TBitmap>(FGraphic.get())) Install(std::make_unique<TBitmap>());
    return static_cast<TBitmap*>(FGraphic.get());
}

void TPicture::SetBitmap(TBitmap* Value) {
    SetGraphic(Value);
}

void TPicture::LoadFromFile(const std::string& FileName) {
    const std::string Extension = ExtensionOf(FileName);
    const TFileFormat* Format = FindExtension(Extension);
    if (Format == nullptr)
        throw EInvalidGraphic("Unknown picture file extension (." + Extension + ")");
    std::unique_ptr<TGraphic> Loaded = Format->Create();
    Loaded->LoadFromFile(FileName);
    Install(std::move(Loaded));
}

void TPicture::SaveToFile(const std::string& FileName) {
    if (FGraphic) FGraphic->SaveToFile(FileName);
}

void TPicture::ReadData(TStream& Stream) {
    // One length byte, then that many characters: "TBitmap" is stored as 7 and seven letters. A
    // length of 0 means an empty picture, with no graphic data after it.
    std::uint8_t Length = 0;
    Stream.ReadBuffer(&Length, 1);
    std::string ClassName(Length, '\0');
    Stream.ReadBuffer(ClassName.data(), Length);
    if (ClassName.empty()) return Install(nullptr);
    std::unique_ptr<TGraphic> Read = CreateGraphic(ClassName);
    if (!Read) throw EInvalidGraphic("Unknown picture class " + ClassName);
    Read->ReadData(Stream);
    Install(std::move(Read));
}

void TPicture::WriteData(TStream& Stream) {
    const std::string ClassName = FGraphic ? FGraphic->ClassName() : std::string();
    const auto Length = static_cast<std::uint8_t>(ClassName.size());
    Stream.WriteBuffer(&Length, 1);
    Stream.WriteBuffer(ClassName.data(), Length);
    if (FGraphic) FGraphic->WriteData(Stream);
}

void TPicture::Install(std::unique_ptr<TGraphic> Graphic) {
    FGraphic = std::move(Graphic);
    // Hooked only once the graphic is filled, so the steps of loading or copying do not reach
    // OnChange one by one; the call below reports them as one change.
    if (FGraphic) FGraphic->SetOnChange([this](TObject*) { Changed(); });
    Changed();
}

void TPicture::Changed() {
    if (FOnChange) FOnChange(this);
}

} // namespace vcl
