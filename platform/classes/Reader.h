#pragma once
// TReader: reads components from a binary form stream.
//
//   TReader Reader(Stream, 2048);
//   Reader.ReadRootComponent(Form);        // into an existing form
//   TComponent* C = Reader.ReadRootComponent(nullptr);   // creates the root
//
// While a component is read it is in csLoading and csReading; when the whole
// root (or sequence of components) is read, component references are fixed
// up by name and every component read is told Loaded, once: the root first,
// then each component after the components inside it. After an error that
// propagates, nothing is told Loaded, but what was read is no longer loading.
//
// Errors of meaning (an unknown property, a value of the wrong kind, a method
// that is not there or does not fit the event, a class that is not
// registered, an inherited component that is not there) go through Error: when
// it answers handled, the property, or the component with everything inside
// it, is skipped and reading goes on; otherwise the error propagates, as
// EReadError "Error reading Button1.Foo: Property Foo does not exist" for a
// property (the message Error saw) or EClassNotFound "Class TFoo not found".
// A stream that is cut short or malformed raises EReadError at once, naming
// the offset; nothing is read past the stream's end and no length is trusted
// before it is checked against what the stream holds.
//
// The stream is read in blocks of BufSize bytes. Position is the logical
// position (where the next value begins); FlushBuffer and the destructor give
// back what was read ahead, so the stream stands just after what was read.

#include "classes/BinaryFormat.h"
#include "classes/Events.h"
#include "classes/Filer.h"
#include "classes/FilerTracking.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vcl {

class TCollection;
class TPropInfo;
class TReader;

// Handled starts false; a handler that sets it true makes the reader skip what
// failed and go on.
using TReaderError = TEvent<void(TReader* Reader, const std::string& Message, bool& Handled)>;
// Method starts as the root's published method of that name (Code null when
// there is none) and Error as whether it is missing; a handler may supply one.
using TFindMethodEvent =
    TEvent<void(TReader* Reader, const std::string& MethodName, TMethod& Method, bool& Error)>;
// Name starts as the stream's name; the component gets what the handler leaves.
using TSetNameEvent = TEvent<void(TReader* Reader, TComponent* Component, std::string& Name)>;
using TReadComponentsProc = std::function<void(TComponent* Component)>;

class TReader : public TFiler {
    FD_CLASS(TReader, TFiler)
public:
    TReader(TStream& Stream, int BufSize);
    ~TReader() override;

    void FlushBuffer() override;
    std::int64_t Position() const { return FBufStart + std::int64_t(FPos); }
    void SetPosition(std::int64_t Value);

    void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData,
                        bool HasData) override;
    void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                              bool HasData) override;

    // Raises EReadError "Invalid stream format" unless the signature TPF0 follows.
    void ReadSignature();
    // The signature and one root component. With a Root, its properties and the
    // components it owns are read into it (it takes the stream's name unless it
    // is being designed). Without one, the class the stream names is looked up
    // (FindComponentClass; EClassNotFound when it is not registered, without
    // going through Error), created without an owner, given the stream's name
    // and made a child of Parent (SetParentComponent); the components inside it
    // are owned by it. Returns the root read. On an error that propagates, a
    // root created here is freed; what was read into a given root stays.
    TComponent* ReadRootComponent(TComponent* Root);
    // One component (prefix, class, name, properties, children) created with
    // Owner as owner and Parent as parent, or, with a Component, read into it.
    // Null when the component was skipped after a handled error.
    TComponent* ReadComponent(TComponent* Component);
    // Components one after another, each optionally preceded by a signature,
    // until the stream ends or a 0 byte ends the sequence; AOwner is the root
    // and owner, AParent the parent. Proc (if set) sees each component read.
    void ReadComponents(TComponent* AOwner, TComponent* AParent, const TReadComponentsProc& Proc);

    TComponent* Owner() const { return FOwner; }
    void SetOwner(TComponent* Value) { FOwner = Value; }
    TComponent* Parent() const { return FParent; }
    void SetParent(TComponent* Value) { FParent = Value; }

    const TReaderError& OnError() const { return FOnError; }
    void SetOnError(TReaderError Value) { FOnError = std::move(Value); }
    const TFindMethodEvent& OnFindMethod() const { return FOnFindMethod; }
    void SetOnFindMethod(TFindMethodEvent Value) { FOnFindMethod = std::move(Value); }
    const TSetNameEvent& OnSetName() const { return FOnSetName; }
    void SetOnSetName(TSetNameEvent Value) { FOnSetName = std::move(Value); }

    // Whether an error is handled; the base asks OnError (false without one).
    virtual bool Error(const std::string& Message);
    // Settles the name a component read from the stream is to get; the base
    // asks OnSetName. The reader then gives the component the name left here.
    virtual void SetName(TComponent* Component, std::string& Name);
    // The method an event property named in the stream is bound to.
    virtual TMethod FindMethod(TComponent* Root, const std::string& MethodName);
    // The class of a component named in the stream: a registered component
    // class, else EClassNotFound.
    virtual TComponentClass FindComponentClass(const std::string& ClassName);
    // What becomes of a component the stream lists (one not marked inherited):
    // null has it created anew; a component returned is read into instead and
    // keeps its name; Skip passes over it with everything inside it. The base
    // creates every one.
    virtual TComponent* FindComponentToReadInto(const std::string& ClassName,
                                                const std::string& Name, bool& Skip);

    // Values, as DefineProperty's ReadData reads them. A value of another kind
    // raises EReadError "Invalid property value".
    TValueType NextValue();
    TValueType ReadValue();
    bool EndOfList();
    void ReadListBegin();
    void ReadListEnd();
    std::int32_t ReadInteger(); // any integer tag whose value fits 32 bits
    std::int64_t ReadInt64();   // any integer tag
    bool ReadBoolean();
    char ReadChar();
    char16_t ReadWideChar();
    long double ReadFloat(); // extended, single, currency, date or an integer
    float ReadSingle();
    double ReadCurrency();
    double ReadDate();
    std::string ReadString(); // any string tag, as UTF-8
    std::u16string ReadWideString();
    std::string ReadIdent(); // an identifier, False, True, nil or Null
    std::string ReadStr();   // a length-prefixed name
    // The items of a collection value whose tag (vaCollection) was read.
    void ReadCollection(TCollection* Collection);
    void ReadPrefix(std::uint8_t& Flags, std::int32_t& ChildPos);
    // Passes over one value of any kind.
    void SkipValue();

    // True when nothing is left to read.
    bool AtEnd();

private:
    class TReadScope;

    // Buffer management.
    void Need(std::size_t Count, const char* What);
    std::int64_t StreamLeft();
    template <class F> auto Decode(std::size_t Count, const char* What, F&& Read);
    std::uint8_t PeekByte(const char* What);
    void SkipBytes(std::uint64_t Count, const char* What);
    std::string ReadShortBytes(const char* What);
    std::string ReadLongBytes(const char* What);
    std::u16string ReadWideChars(const char* What);
    void ReadBinaryData(TMemoryStream& Data);
    [[noreturn]] void StructureError(const std::string& Message) const;
    [[noreturn]] static void PropValueError();

    // Components.
    TComponent* ReadComponentBody(TComponent* Component);
    bool ErrorHandled(const std::string& Message);
    TComponent* CreateComponent(const std::string& ClassName);
    TComponent* FindExistingComponent(const std::string& Name);
    void ReadState(TComponent* Component);
    void ReadData(TComponent* Instance);
    void SkipComponent();
    void SkipComponentBody();
    void FinishReading();
    void AbandonReading();
    void FixupReference(const TReadTracker::TFixup& Fixup);
    TComponent* FindReference(TComponent* LookupRoot, const std::string& Name) const;

    // Properties.
    void ReadProperty(TPersistent* Instance);
    void ReadPropertyPath(TPersistent* Instance, const std::string& Path);
    void ReadPropValue(TPersistent* Instance, const TPropInfo* Prop);
    void ReadIntegerProp(TPersistent* Instance, const TPropInfo* Prop);
    void ReadClassProp(TPersistent* Instance, const TPropInfo* Prop);
    void ReadMethodProp(TPersistent* Instance, const TPropInfo* Prop);
    std::int64_t ReadSetValue(const TTypeInfo* SetType);
    std::string ErrorContext(const std::string& Path) const;
    void EnterNesting();

    std::vector<std::uint8_t> FBuf;
    std::size_t FPos = 0;       // next byte in FBuf
    std::size_t FEnd = 0;       // end of the valid bytes in FBuf
    std::int64_t FBufStart = 0; // stream position of FBuf[0]

    TComponent* FOwner = nullptr;
    TComponent* FParent = nullptr;
    std::string FPropName;            // the defined property being looked for
    bool FDefinedFound = false;       // and whether a DefineProperty took it
    TComponent* FComponent = nullptr; // the component whose properties are read
    bool FPropagating = false;        // an error declined by Error is on its way out
    std::unique_ptr<TReadTracker> FTracker;

    TReaderError FOnError;
    TFindMethodEvent FOnFindMethod;
    TSetNameEvent FOnSetName;
};

} // namespace vcl
