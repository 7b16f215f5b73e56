#pragma once
// TWriter: writes components into a binary form stream.
//
//   TWriter Writer(Stream, 2048);
//   Writer.WriteRootComponent(Form);      // TPF0, the form and all it owns
//
// A component is written as its class and name, its published properties that
// differ from their defaults (those a stored-predicate leaves out are skipped),
// the data its DefineProperties writes, and then its children: the components
// its GetChildren reports for the writer's root. Sub-object properties are
// written flattened ("Font.Name"), collections as a list of items, component
// references and events by name.
//
// The writer buffers: FlushBuffer writes the buffer to the stream and raises
// EWriteError when the stream takes less; the destructor writes what is left
// and swallows a failure. Code that must know calls FlushBuffer.

#include "classes/Filer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vcl {

class TCollection;
class TPropInfo;

class TWriter : public TFiler {
    FD_CLASS(TWriter, TFiler)
public:
    TWriter(TStream& Stream, int BufSize);
    ~TWriter() override;

    void FlushBuffer() override;
    // Where the next byte goes: the stream's position plus what is buffered.
    std::int64_t Position() const;

    void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData,
                        bool HasData) override;
    void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                              bool HasData) override;

    // The signature, then Root as the root component.
    void WriteRootComponent(TComponent* Root);
    // The same, leaving out what equals Ancestor's (a form written against the
    // form it inherits from): components that the ancestor has are marked
    // inherited and carry only their changed properties.
    void WriteDescendent(TComponent* Root, TComponent* AAncestor);
    void WriteSignature();
    // One component with its properties and children, relative to Root() (set
    // Root first when writing a component of a form on its own).
    void WriteComponent(TComponent* Component);
    // The published properties and defined data of Instance, without the end
    // of the property list.
    void WriteProperties(TPersistent* Instance);

    // Values, as DefineProperty's WriteData writes them.
    void WriteListBegin();
    void WriteListEnd();
    void WriteInteger(std::int64_t Value); // the smallest integer tag that holds it
    void WriteBoolean(bool Value);
    void WriteChar(char Value);         // a one-byte string
    void WriteWideChar(char16_t Value); // a one-unit wide string
    void WriteFloat(long double Value); // extended
    void WriteSingle(float Value);      // written as extended, as the class library does
    void WriteCurrency(double Value);   // the amount, rounded to 4 decimals, as extended
    void WriteDate(double Value);       // extended
    // ASCII (and bytes that are not UTF-8) as a narrow string; other UTF-8 as a
    // wide string of UTF-16 code units, so every reader gets the characters.
    void WriteString(std::string_view Value);
    void WriteWideString(std::u16string_view Value);
    void WriteIdent(std::string_view Ident);
    void WriteNil();
    void WriteCollection(TCollection* Value);
    // A length-prefixed name (class, component or property name).
    void WriteStr(std::string_view Value);

private:
    void WriteComponentData(TComponent* Component);
    void WritePrefix(TComponent* Component);
    void WriteChildren(TComponent* Component);
    void WriteProperty(TPersistent* Instance, const TPropInfo* Prop);
    void WriteOrdinalProperty(TPersistent* Instance, const TPropInfo* Prop);
    void WriteClassProperty(TPersistent* Instance, const TPropInfo* Prop);
    void WriteSubObject(const std::string& Name, TPersistent* Value, TPersistent* AncestorValue);
    void WritePropName(std::string_view Name);
    bool SameAsAncestor(TPersistent* Instance, const TPropInfo* Prop) const;
    std::string ReferenceName(const TComponent* Component) const;
    // Writes the buffer out once it holds a block.
    void Buffered();

    std::string FBuffer;
    std::int64_t FFlushedPosition;
    std::string FPropPath;
    TComponent* FRootAncestor = nullptr;
};

} // namespace vcl
