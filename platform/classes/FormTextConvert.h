#pragma once
// The converters behind the four object conversions, working on memory: one
// component of a binary form stream to its text, one text object to its
// binary encoding, and the resource header that wraps a binary form stream.

#include "classes/BinaryFormat.h"
#include "classes/ObjectConversions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vcl {

class TParser;

// Objects, lists and collections nest at most this deep, in either direction,
// so hostile input cannot exhaust the stack.
inline constexpr int MaxFormNesting = 1000;

// Hands Buffer to Chunks and empties it, once it holds a piece's worth.
inline void HandOverIfFull(TOutputChunks* Chunks, std::string& Buffer) {
    if (Chunks == nullptr || Buffer.size() < OutputChunkSize) return;
    Chunks->Take(Buffer);
    Buffer.clear();
}

// Appends the text of the component at Reader's position (its prefix, class,
// name, properties and children; no signature) to Text. Given Chunks, Text is
// handed to it whenever it has grown to OutputChunkSize (and emptied), so
// only the rest remains in Text at the end.
void ConvertBinaryObjectToText(TBinaryReader& Reader, std::string& Text,
                               TOutputChunks* Chunks = nullptr);

// Converts the text object at Parser's current token (object, inherited or
// inline) and appends its binary encoding, without signature, to Writer.
// Leaves Parser at the token after the object's final 'end'. Given Chunks,
// the writer's buffer is handed to it (and emptied) after any component once
// it holds OutputChunkSize bytes.
void ConvertTextObjectToBinary(TParser& Parser, TBinaryWriter& Writer,
                               TOutputChunks* Chunks = nullptr);

// The class name of the component that starts at Data (after the signature).
std::string_view BinaryComponentClassName(const std::uint8_t* Data, std::size_t Size);

// The 16-bit resource header of a form: FF 0A 00, the class name in upper
// case and a 0, the flags 30 10 and the data size.
void AppendResourceHeader(std::string& Out, std::string_view ClassName, std::size_t DataSize);

// Reads a resource header at Reader's position and returns the size of the
// data that follows it, which is checked against what the stream holds.
std::size_t ReadResourceHeader(TBinaryReader& Reader);

} // namespace vcl
