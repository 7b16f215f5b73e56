// The 16-bit resource header that wraps a binary form stream in a form file.

#include "classes/FormTextConvert.h"

namespace vcl {

namespace {

constexpr std::uint16_t RcData = 10;
// Moveable, pure, discardable: the flags the class library gives form resources.
constexpr std::uint16_t FormResourceFlags = 0x1030;

} // namespace

void AppendResourceHeader(std::string& Out, std::string_view ClassName, std::size_t DataSize) {
    if (DataSize > UINT32_MAX) throw EWriteError("Form too large for a resource");
    // A name that starts with FF would read as a numbered resource.
    if (!ClassName.empty() && static_cast<unsigned char>(ClassName[0]) == 0xFF)
        throw EWriteError("Invalid class name for a resource");
    TBinaryWriter W(Out);
    W.WriteByte(0xFF);
    W.WriteLE(RcData);
    for (char C : ClassName)
        W.WriteByte(static_cast<std::uint8_t>(C >= 'a' && C <= 'z' ? C - 32 : C));
    W.WriteByte(0);
    W.WriteLE(FormResourceFlags);
    W.WriteLE(static_cast<std::uint32_t>(DataSize));
}

std::size_t ReadResourceHeader(TBinaryReader& Reader) {
    const std::int64_t Start = Reader.Offset();
    if (Reader.ReadByte("resource header") != 0xFF ||
        Reader.ReadLE<std::uint16_t>("resource header") != RcData)
        Reader.ErrorAt("Invalid stream format (no form resource header)", Start);
    // The name: an ordinal (FF and a number) or a string ending in a 0 byte.
    if (Reader.PeekByte("resource name") == 0xFF) {
        Reader.ReadBytes(3, "resource name");
    } else {
        while (Reader.ReadByte("resource name") != 0) {
        }
    }
    Reader.ReadLE<std::uint16_t>("resource flags");
    const std::size_t Size = Reader.ReadLE<std::uint32_t>("resource size");
    Reader.Need(Size, "resource data");
    return Size;
}

} // namespace vcl
