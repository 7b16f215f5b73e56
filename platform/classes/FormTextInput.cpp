/*
 * Presents the rest of a stream as one block of memory, borrowed or copied according to the
 * stream's type, and later repositions the stream by the bytes used.
 */
#include "classes/FormTextInput.h"

namespace vcl {

TStreamBytes::TStreamBytes(TStream& Stream) : FStream(Stream) {
    FStart = Stream.Position();
    const std::int64_t Size = Stream.Size();
    if (auto* Memory = dynamic_cast<TMemoryStream*>(&Stream)) {
        // At or past the end, FData stays null and FSize 0.
        if (FStart < Size) {
            FData = reinterpret_cast<const char*>(Memory->Memory()) + FStart;
            FSize = static_cast<std::size_t>(Size - FStart);
        }
        return;
    }
    if (auto* Strings = dynamic_cast<TStringStream*>(&Stream)) {
        if (FStart < Size) {
            FData = Strings->DataString().data() + FStart;
            FSize = static_cast<std::size_t>(Size - FStart);
        }
        return;
    }
    // The size only guides the reservation; the loop trusts Read and goes on after short reads
    // until it returns nothing.
    if (Size > FStart) FCopy.reserve(static_cast<std::size_t>(Size - FStart));
    constexpr std::size_t Block = 1 << 16;
    for (;;) {
        const std::size_t Old = FCopy.size();
        FCopy.resize(Old + Block);
        const std::int64_t Got = Stream.Read(FCopy.data() + Old, Block);
        FCopy.resize(Old + static_cast<std::size_t>(Got > 0 ? Got : 0));
        if (Got <= 0) break;
    }
    FData = FCopy.data();
    FSize = FCopy.size();
}

void TStreamBytes::Consume(std::size_t Count) {
    // Counts from FStart, because copying has already moved the stream.
    FStream.SetPosition(FStart + static_cast<std::int64_t>(Count));
}

} // namespace vcl
