#pragma once
// The bytes of a stream from its position to its end, for the conversions and
// the parser, which work on memory. Memory and string streams lend their own
// bytes; any other stream is read once, in large blocks.

#include "rtl/Streams.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vcl {

class TStreamBytes {
public:
    explicit TStreamBytes(TStream& Stream);
    TStreamBytes(const TStreamBytes&) = delete;
    TStreamBytes& operator=(const TStreamBytes&) = delete;

    const char* Data() const { return FData; }
    const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(FData); }
    std::size_t Size() const { return FSize; }
    // The stream position of Data()[0].
    std::int64_t StartPosition() const { return FStart; }

    // Leaves the stream just after the first Count bytes.
    void Consume(std::size_t Count);

private:
    TStream& FStream;
    std::string FCopy;
    const char* FData = nullptr;
    std::size_t FSize = 0;
    std::int64_t FStart = 0;
};

} // namespace vcl
