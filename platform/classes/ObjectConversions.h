#pragma once
// The four conversions between the representations of a form stream:
//   binary form stream   TPF0 and a component (prefix, class, name,
//                        properties, children);
//   text form            object Name: TClass ... end;
//   resource form file   a 16-bit resource header (FF 0A 00, the class name
//                        in upper case, flags, size) and a binary form stream.
//
// Each converts ONE object from Input's position, writes its other form at
// Output's position and leaves Input just after the object (for text, after
// the white space that follows it), so repeated calls walk a sequence of
// objects. The output is written only when the whole object converted.
//
// Errors: malformed binary raises EBinaryReadError (an EReadError: "Stream
// read error (truncated ...)", "Invalid stream format ...", "Invalid property
// value ...", with the offset); malformed text raises ETextParseError (an
// EParserError with line and column).

#include "rtl/Streams.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vcl {

void ObjectBinaryToText(TStream& Input, TStream& Output);
void ObjectTextToBinary(TStream& Input, TStream& Output);
void ObjectResourceToText(TStream& Input, TStream& Output);
void ObjectTextToResource(TStream& Input, TStream& Output);

// The representation of a form stream, told by its first bytes.
enum class TStreamFormat : std::uint8_t { sfBinary, sfText, sfResource };
using enum TStreamFormat;

// TPF0 is binary, FF 0A 00 a resource, anything else is taken as text.
TStreamFormat DetectStreamFormat(const void* Data, std::size_t Size);

// Converts every object from Input's position to its end into Format and
// returns how many there were. The input's representation is detected.
// Binary input holds objects one after another, each with its signature or
// only the first (as one writer writes a signature and several components);
// binary output is one signature followed by the objects. Resource input and
// output hold one resource per object; text is the objects' texts one after
// another. Output is written once, after everything converted.
std::size_t ConvertObjects(TStream& Input, TStream& Output, TStreamFormat Format);

// The same from memory to memory: appends to Output (which holds a part of
// the conversion when it raises). BaseOffset is Input's position in its
// source, for the offsets of error messages.
std::size_t ConvertObjects(std::string_view Input, std::string& Output, TStreamFormat Format,
                           std::int64_t BaseOffset = 0);

// Receives a conversion's output in pieces, in order, while it is made, so
// that a large output is written as it grows instead of being held whole.
class TOutputChunks {
public:
    virtual ~TOutputChunks() = default;
    // Chunk holds the next bytes of the output. The receiver takes them, for
    // instance by swapping in an empty string of its own whose capacity the
    // conversion then reuses; Chunk's contents afterwards are ignored.
    virtual void Take(std::string& Chunk) = 0;
};

// About how many bytes each piece handed to TOutputChunks holds (a piece may
// be longer: text up to twice, binary by up to one component with all inside
// it, a resource is one whole object).
inline constexpr std::size_t OutputChunkSize = std::size_t(1) << 20;

// The same, handing the output to Chunks in pieces as it is made. When the
// conversion raises, the pieces handed over so far are a part of the output.
std::size_t ConvertObjects(std::string_view Input, TOutputChunks& Chunks, TStreamFormat Format,
                           std::int64_t BaseOffset = 0);

} // namespace vcl
