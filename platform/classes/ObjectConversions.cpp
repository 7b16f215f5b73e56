#include "classes/ObjectConversions.h"

#include "classes/FormTextConvert.h"
#include "classes/FormTextInput.h"
#include "classes/Parser.h"

#include <algorithm>
#include <cstring>

namespace vcl {

namespace {

void WriteAll(TStream& Output, const std::string& Bytes) {
    Output.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
}

// Text is about twice its binary. Reserving is address space only (pages are
// touched when written), so the estimate is generous and the text never regrows.
std::size_t TextEstimate(std::size_t BinarySize) {
    return BinarySize * 3 + 256;
}

void AppendResource(std::string& Out, std::string_view Binary) {
    // Binary starts with the signature; the class name follows it.
    const auto* Component = reinterpret_cast<const std::uint8_t*>(Binary.data()) + 4;
    AppendResourceHeader(Out, BinaryComponentClassName(Component, Binary.size() - 4),
                         Binary.size());
    Out += Binary;
}

// The text object at Parser's token as a binary form stream (signature
// included); TextSize is the text's size, which the binary never exceeds.
std::string TextObjectToBinary(TParser& Parser, std::size_t TextSize) {
    std::string Binary;
    Binary.reserve(TextSize + 256); // address space only: never regrows
    TBinaryWriter Writer(Binary);
    Writer.WriteSignature();
    ConvertTextObjectToBinary(Parser, Writer);
    return Binary;
}

// Converts the resource at Reader's position to text, leaving Reader after
// the resource's data.
void ResourceToText(TBinaryReader& Reader, std::string& Text) {
    const std::size_t Size = ReadResourceHeader(Reader);
    const std::int64_t DataOffset = Reader.Offset();
    TBinaryReader Data(Reader.ReadBytes(Size, "resource data"), Size, DataOffset);
    Data.ReadSignature();
    ConvertBinaryObjectToText(Data, Text);
}

} // namespace

void ObjectBinaryToText(TStream& Input, TStream& Output) {
    TStreamBytes In(Input);
    TBinaryReader Reader(In.Bytes(), In.Size(), In.StartPosition());
    Reader.ReadSignature();
    std::string Text;
    Text.reserve(TextEstimate(In.Size()));
    ConvertBinaryObjectToText(Reader, Text);
    WriteAll(Output, Text);
    In.Consume(Reader.Consumed());
}

void ObjectTextToBinary(TStream& Input, TStream& Output) {
    TStreamBytes In(Input);
    TParser Parser(std::string_view(In.Data(), In.Size()), In.StartPosition());
    WriteAll(Output, TextObjectToBinary(Parser, In.Size()));
    In.Consume(Parser.TokenOffset());
}

void ObjectResourceToText(TStream& Input, TStream& Output) {
    TStreamBytes In(Input);
    TBinaryReader Reader(In.Bytes(), In.Size(), In.StartPosition());
    std::string Text;
    Text.reserve(TextEstimate(In.Size()));
    ResourceToText(Reader, Text);
    WriteAll(Output, Text);
    In.Consume(Reader.Consumed());
}

void ObjectTextToResource(TStream& Input, TStream& Output) {
    TStreamBytes In(Input);
    TParser Parser(std::string_view(In.Data(), In.Size()), In.StartPosition());
    const std::string Binary = TextObjectToBinary(Parser, In.Size());
    std::string Resource;
    Resource.reserve(Binary.size() + 64);
    AppendResource(Resource, Binary);
    WriteAll(Output, Resource);
    In.Consume(Parser.TokenOffset());
}

TStreamFormat DetectStreamFormat(const void* Data, std::size_t Size) {
    const auto* Bytes = static_cast<const std::uint8_t*>(Data);
    if (Size >= 4 && std::memcmp(Bytes, "TPF0", 4) == 0) return sfBinary;
    if (Size >= 3 && Bytes[0] == 0xFF && Bytes[1] == 0x0A && Bytes[2] == 0x00) return sfResource;
    return sfText;
}

namespace {

// Reserving address space is cheap (pages are touched only when written), so
// the output reserves enough to never grow: text is about twice its binary.
std::size_t OutputEstimate(std::size_t InputSize, TStreamFormat From, TStreamFormat To) {
    const bool ToText = To == sfText && From != sfText;
    return (ToText ? 3 * InputSize : InputSize) + 256;
}

// Writes each object, given as a binary form stream, in the wanted format;
// with Chunks, hands the output over in pieces as it grows.
class TSequenceOutput {
public:
    TSequenceOutput(std::string& Out, TStreamFormat Format, TOutputChunks* Chunks = nullptr)
        : FOut(Out), FFormat(Format), FChunks(Chunks) {}

    TStreamFormat Format() const { return FFormat; }
    std::string& Out() { return FOut; }
    TOutputChunks* Chunks() const { return FChunks; }

    void AddBinary(std::string_view Binary) {
        ++FCount;
        switch (FFormat) {
        case sfBinary:
            // One signature, then the components, as one writer writes them.
            FOut.append(Binary.substr(FCount == 1 ? 0 : 4));
            break;
        case sfResource:
            AppendResource(FOut, Binary);
            break;
        case sfText: {
            TBinaryReader Reader(reinterpret_cast<const std::uint8_t*>(Binary.data()),
                                 Binary.size());
            Reader.ReadSignature();
            ConvertBinaryObjectToText(Reader, FOut, FChunks);
            break;
        }
        }
        HandOverIfFull(FChunks, FOut);
    }
    // An object the caller wrote to Out() itself.
    void AddWritten() {
        ++FCount;
        HandOverIfFull(FChunks, FOut);
    }
    std::size_t Count() const { return FCount; }

    // Hands over what is left at the end.
    void Finish() {
        if (FChunks == nullptr || FOut.empty()) return;
        FChunks->Take(FOut);
        FOut.clear();
    }

private:
    std::string& FOut;
    TStreamFormat FFormat;
    TOutputChunks* FChunks;
    std::size_t FCount = 0;
};

void TextObjects(std::string_view Input, std::int64_t BaseOffset, TSequenceOutput& Sink) {
    TParser Parser(Input, BaseOffset);
    std::string Binary;
    while (Parser.Token() != toEOF) {
        if (Sink.Format() == sfBinary) {
            // Straight into the output: no copy of the largest case.
            TBinaryWriter Writer(Sink.Out());
            if (Sink.Count() == 0) Writer.WriteSignature();
            ConvertTextObjectToBinary(Parser, Writer, Sink.Chunks());
            Sink.AddWritten();
            continue;
        }
        Binary.clear();
        TBinaryWriter Writer(Binary);
        Writer.WriteSignature();
        ConvertTextObjectToBinary(Parser, Writer);
        Sink.AddBinary(Binary);
    }
}

// Converts the component at Reader's position (its signature already read).
// Its extent is found by converting it to text, which checks it completely.
void BinaryObject(TBinaryReader& Reader, const char* Data, TSequenceOutput& Sink,
                  std::string& Scratch) {
    const std::size_t Start = Reader.Consumed();
    if (Sink.Format() == sfText) {
        ConvertBinaryObjectToText(Reader, Sink.Out(), Sink.Chunks());
        Sink.AddWritten();
        return;
    }
    Scratch.clear();
    ConvertBinaryObjectToText(Reader, Scratch);
    Scratch.assign("TPF0");
    Scratch.append(Data + Start, Reader.Consumed() - Start);
    Sink.AddBinary(Scratch);
}

void BinaryObjects(std::string_view Input, std::int64_t BaseOffset, TSequenceOutput& Sink) {
    TBinaryReader Reader(reinterpret_cast<const std::uint8_t*>(Input.data()), Input.size(),
                         BaseOffset);
    Reader.ReadSignature();
    std::string Scratch;
    do {
        if (Sink.Count() > 0 && Reader.AtSignature()) Reader.ReadSignature();
        BinaryObject(Reader, Input.data(), Sink, Scratch);
    } while (!Reader.AtEnd());
}

void ResourceObjects(std::string_view Input, std::int64_t BaseOffset, TSequenceOutput& Sink) {
    TBinaryReader Reader(reinterpret_cast<const std::uint8_t*>(Input.data()), Input.size(),
                         BaseOffset);
    std::string Scratch;
    do {
        const std::size_t Size = ReadResourceHeader(Reader);
        const std::int64_t DataOffset = Reader.Offset();
        const auto* Data = Reader.ReadBytes(Size, "resource data");
        TBinaryReader Object(Data, Size, DataOffset);
        Object.ReadSignature();
        BinaryObject(Object, reinterpret_cast<const char*>(Data), Sink, Scratch);
    } while (!Reader.AtEnd());
}

void ConvertSequence(std::string_view Input, std::int64_t BaseOffset, TSequenceOutput& Sink) {
    switch (DetectStreamFormat(Input.data(), Input.size())) {
    case sfText:
        TextObjects(Input, BaseOffset, Sink);
        break;
    case sfBinary:
        BinaryObjects(Input, BaseOffset, Sink);
        break;
    case sfResource:
        ResourceObjects(Input, BaseOffset, Sink);
        break;
    }
}

} // namespace

std::size_t ConvertObjects(std::string_view Input, std::string& Output, TStreamFormat Format,
                           std::int64_t BaseOffset) {
    const TStreamFormat From = DetectStreamFormat(Input.data(), Input.size());
    Output.reserve(Output.size() + OutputEstimate(Input.size(), From, Format));
    TSequenceOutput Sink(Output, Format);
    ConvertSequence(Input, BaseOffset, Sink);
    return Sink.Count();
}

std::size_t ConvertObjects(std::string_view Input, TOutputChunks& Chunks, TStreamFormat Format,
                           std::int64_t BaseOffset) {
    const TStreamFormat From = DetectStreamFormat(Input.data(), Input.size());
    std::string Buffer;
    // Text and binary are handed over in pieces; a resource is held whole
    // (its header gives the size of what follows).
    const std::size_t Estimate = OutputEstimate(Input.size(), From, Format);
    Buffer.reserve(Format != sfResource ? std::min(Estimate, 2 * OutputChunkSize) : Estimate);
    TSequenceOutput Sink(Buffer, Format, &Chunks);
    ConvertSequence(Input, BaseOffset, Sink);
    Sink.Finish();
    return Sink.Count();
}

std::size_t ConvertObjects(TStream& Input, TStream& Output, TStreamFormat Format) {
    TStreamBytes In(Input);
    std::string Out;
    const std::size_t Count =
        ConvertObjects({In.Data(), In.Size()}, Out, Format, In.StartPosition());
    WriteAll(Output, Out);
    In.Consume(In.Size());
    return Count;
}

} // namespace vcl
