#pragma once
// Helpers of the filer tests: the reference vectors, and reading and writing
// whole byte strings through the reader and the writer.

#include "FilerTestClasses.h"

#include "classes/ObjectConversions.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace filertest {

inline std::string ReadVector(const std::string& Case, const std::string& File) {
    const std::string Path =
        std::string(FD_TEST_DATA_DIR) + "/formats/vectors/" + Case + "/" + File;
    std::ifstream In(Path, std::ios::binary);
    if (!In) throw std::runtime_error("cannot open " + Path);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// The binary form stream of Text (text form).
inline std::string TextToBinary(const std::string& Text) {
    TStringStream In(Text);
    TStringStream Out;
    ObjectTextToBinary(In, Out);
    return Out.DataString();
}

inline std::string BinaryToText(const std::string& Binary) {
    TStringStream In(Binary);
    TStringStream Out;
    ObjectBinaryToText(In, Out);
    return Out.DataString();
}

inline std::string WriteRoot(TComponent* Root, int BufSize = 2048) {
    TStringStream Stream;
    TWriter Writer(Stream, BufSize);
    Writer.WriteRootComponent(Root);
    Writer.FlushBuffer();
    return Stream.DataString();
}

// Reads Bytes into Root, or into a new root when Root is null.
inline TComponent* ReadRoot(const std::string& Bytes, TComponent* Root = nullptr,
                            int BufSize = 2048) {
    TStringStream Stream(Bytes);
    TReader Reader(Stream, BufSize);
    return Reader.ReadRootComponent(Root);
}

template <class T> std::unique_ptr<T> ReadNewRoot(const std::string& Bytes, int BufSize = 2048) {
    std::unique_ptr<TComponent> Root(ReadRoot(Bytes, nullptr, BufSize));
    T* Typed = dynamic_cast<T*>(Root.get());
    if (Typed == nullptr) throw std::runtime_error("unexpected root class");
    Root.release();
    return std::unique_ptr<T>(Typed);
}

template <class T> T* Find(TComponent* Owner, const std::string& Name) {
    return dynamic_cast<T*>(Owner->FindComponent(Name));
}

inline std::vector<std::string> Lines(const TStrings* Strings) {
    std::vector<std::string> Result;
    for (int I = 0; I < Strings->Count(); ++I)
        Result.push_back(Strings->Strings(I));
    return Result;
}

// The tag of the value that follows the first property of that name.
inline int ValueTagOf(const std::string& Bytes, const std::string& PropName) {
    const std::string Key = std::string(1, char(PropName.size())) + PropName;
    const auto At = Bytes.find(Key);
    if (At == std::string::npos || At + Key.size() >= Bytes.size()) return -1;
    return static_cast<unsigned char>(Bytes[At + Key.size()]);
}

} // namespace filertest
