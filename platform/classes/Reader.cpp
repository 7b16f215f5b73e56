// TReader: components, properties and what is settled after the root is read.

#include "classes/Reader.h"
#include "classes/Restore.h"

#include "classes/ClassRegistry.h"
#include "classes/Collection.h"
#include "classes/IdentMaps.h"
#include "classes/Identifiers.h"
#include "classes/TypInfo.h"

#include <cstring>
#include <limits>

namespace vcl {

namespace {

// ReadCollection uses this to tell an index in front of an item from the item's own list.
bool IsSmallInteger(TValueType Tag) {
    return Tag == vaInt8 || Tag == vaInt16 || Tag == vaInt32;
}

} // namespace

// The outermost read (of a root, a component or a sequence) owns the lists of
// what to fix up and tell Loaded; nested reads add to them.
class TReader::TReadScope {
public:
    // FTracker doubles as the sign that a read is under way: the scope that finds it null creates
    // it and becomes the owner. FPropagating is cleared there too, so a failure in an earlier read
    // does not silence Error in this one.
    explicit TReadScope(TReader& Reader) : FReader(Reader), FOwns(Reader.FTracker == nullptr) {
        if (!FOwns) return;
        Reader.FTracker = std::make_unique<TReadTracker>();
        Reader.FPropagating = false;
    }
    // After a successful Finish the tracker is gone and nothing happens here. If it still exists,
    // an exception is on its way out, possibly from FinishReading itself, and the read is
    // abandoned.
    ~TReadScope() {
        if (FOwns && FReader.FTracker) FReader.AbandonReading();
    }
    TReadScope(const TReadScope&) = delete;
    TReadScope& operator=(const TReadScope&) = delete;

    void Finish() {
        if (FOwns) FReader.FinishReading();
    }

private:
    TReader& FReader;
    bool FOwns;
};

TReader::TReader(TStream& Stream, int BufSize)
    : TFiler(Stream, BufSize), FBuf(std::size_t(FBufSize)), FBufStart(Stream.Position()) {}

TReader::~TReader() {
    try {
        FlushBuffer();
    } catch (...) {
        // A destructor does not raise; the stream is left where it stands.
    }
}

// ---- hooks ------------------------------------------------------------------

bool TReader::Error(const std::string& Message) {
    // Without a handler a message counts as not handled, so the caller raises.
    bool Handled = false;
    if (FOnError) FOnError(this, Message, Handled);
    return Handled;
}

// Name goes by reference: ReadComponentBody gives the component whatever the handler leaves in it.
void TReader::SetName(TComponent* Component, std::string& Name) {
    if (FOnSetName) FOnSetName(this, Component, Name);
}

// The handler is called even when the method was found, so it can put another in its place. What
// counts afterwards is Missing, not Method.Code: a handler that supplies a method must also clear
// Missing, or EReadError is raised.
TMethod TReader::FindMethod(TComponent* Root, const std::string& MethodName) {
    TMethod Method;
    if (Root != nullptr) Method = {Root, Root->ClassType()->MethodAddress(MethodName)};
    bool Missing = Method.Code == nullptr;
    if (FOnFindMethod) FOnFindMethod(this, MethodName, Method, Missing);
    if (Missing) throw EReadError("Invalid property value (method " + MethodName + " not found)");
    return Method;
}

TComponentClass TReader::FindComponentClass(const std::string& ClassName) {
    TClass Class = GetClass(ClassName);
    // The null test must come first, as the other two use Class. An unregistered class, one that
    // is no component and one that cannot be created all give the same error.
    if (Class == nullptr || !Class->InheritsFrom(TComponent::StaticClass()) || !Class->CanCreate())
        throw EClassNotFound("Class " + ClassName + " not found");
    return Class;
}

// The answer given here, null with Skip false, makes ReadComponentBody create a new component. A
// component returned instead is read into and keeps its name; null with Skip true passes over the
// stream's data.
TComponent* TReader::FindComponentToReadInto(const std::string&, const std::string&, bool& Skip) {
    Skip = false;
    return nullptr;
}

// ---- components -------------------------------------------------------------

TComponent* TReader::ReadRootComponent(TComponent* Root) {
    ReadSignature();
    TReadScope Scope(*this);
    std::uint8_t Flags;
    std::int32_t ChildPos;
    ReadPrefix(Flags, ChildPos);
    const std::string ClassName = ReadStr();
    const std::string Name = ReadStr();
    TComponent* Result = Root;
    if (Result == nullptr) Result = FindComponentClass(ClassName)->Create(nullptr);
    try {
        if (Root == nullptr) {
            Result->SetName(Name);
        } else if (!Root->ComponentState().Contains(csDesigning)) {
            // The stream's name, unless another component of the root's owner has it.
            std::string Unique = Name;
            // With "Form1" and "Form1_1" taken by others under the same owner, the loop tries both
            // and settles on "Form1_2". Finding Root itself under the name is no clash. Without an
            // owner the name is used as it is.
            for (int N = 1; Root->Owner() != nullptr; ++N) {
                TComponent* Other = Root->Owner()->FindComponent(Unique);
                if (Other == nullptr || Other == Root) break;
                Unique = Name + "_" + std::to_string(N);
            }
            Root->SetName(Unique);
        }
        SetRoot(Result);
        // Must be set before ReadState, because the components read inside take their owner from
        // here.
        FOwner = Result;
        FTracker->AddLoaded(Result);
        StateOf(Result).Include(csLoading);
        StateOf(Result).Include(csReading);
        ReadState(Result);
        // csReading ends with the component's own data, while csLoading stays on until references
        // are fixed up and Loaded is called.
        StateOf(Result).Exclude(csReading);
        Scope.Finish();
    } catch (...) {
        // Just a root created here is deleted; one passed in still belongs to the caller.
        if (Root == nullptr) delete Result;
        throw;
    }
    return Result;
}

// Component may be null, in which case one is found or created. The result is null when the data
// was skipped.
TComponent* TReader::ReadComponent(TComponent* Component) {
    TReadScope Scope(*this);
    TComponent* Result = ReadComponentBody(Component);
    Scope.Finish();
    return Result;
}

// Reads components until the stream ends or a zero byte closes the sequence. Proc gets each one
// before the closing Finish, so references to other components may still be unset and Loaded not
// yet called.
void TReader::ReadComponents(TComponent* AOwner, TComponent* AParent,
                             const TReadComponentsProc& Proc) {
    SetRoot(AOwner);
    FOwner = AOwner;
    FParent = AParent;
    TReadScope Scope(*this);
    while (!AtEnd()) {
        if (PeekByte("component") == 0) {
            ReadListEnd();
            break;
        }
        // A signature in front of a component is optional. Buffered and unread bytes are added up
        // first, because asking Need for 4 bytes when, say, 3 are left would fail on input that
        // merely has no signature.
        if (std::uint64_t(FEnd - FPos) + std::uint64_t(StreamLeft()) >= 4) {
            Need(4, "signature");
            if (std::memcmp(FBuf.data() + FPos, FilerSignature, 4) == 0) ReadSignature();
        }
        TComponent* Component = ReadComponentBody(nullptr);
        // A skipped component comes back as null and is not reported.
        if (Component != nullptr && Proc) Proc(Component);
    }
    Scope.Finish();
}

// Reads one component with its children. The target is the given Component, an existing one for
// inherited data, one chosen by FindComponentToReadInto, or a new one, in that order. Null means
// the data was read past and the stream stands after it.
TComponent* TReader::ReadComponentBody(TComponent* Component) {
    TRestore<int> KeepDepth(FDepth);
    EnterNesting();

    std::uint8_t Flags;
    std::int32_t ChildPos;
    ReadPrefix(Flags, ChildPos);
    const std::string ClassName = ReadStr();
    const std::string Name = ReadStr();
    const bool Inherited = (Flags & ffInherited) != 0;

    TComponent* Result = Component;
    bool Created = false;
    // Existing decides about the name: an inherited or found component keeps its own, while a new
    // one, or a passed one whose data is not inherited, takes the stream's.
    bool Existing = Inherited;
    if (Result == nullptr) {
        bool Skip = false;
        if (Inherited) {
            Result = FindExistingComponent(Name);
        } else {
            Result = FindComponentToReadInto(ClassName, Name, Skip);
            Existing = Result != nullptr;
            if (!Existing && !Skip) {
                Result = CreateComponent(ClassName);
                Created = Result != nullptr;
            }
        }
        if (Result == nullptr) {
            // The prefix, class name and name are already consumed, so just the body is left to
            // skip.
            SkipComponentBody();
            return nullptr;
        }
    }
    // Watched before csLoading is set, so that AbandonReading can reach the component if anything
    // below fails.
    FTracker->Watch(Result);
    try {
        StateOf(Result).Include(csLoading);
        if (!Existing) {
            std::string NewName = Name;
            SetName(Result, NewName);
            Result->SetName(NewName);
        }
        if ((Flags & ffInline) != 0) Result->SetInline(true);
        // Inside an inline component, references and event methods are looked up in that component
        // rather than in the outer root. The previous lookup root comes back when this block ends.
        TRestore<TComponent*> KeepLookupRoot(FLookupRoot);
        if (Result->ComponentState().Contains(csInline)) FLookupRoot = Result;
        StateOf(Result).Include(csReading);
        ReadState(Result);
        StateOf(Result).Exclude(csReading);
        // The position is applied after ReadState, which is where the component gets its parent.
        // By now FParent is again this component's parent, not the parent for its children.
        if ((Flags & ffChildPos) != 0 && FParent != nullptr)
            FParent->SetChildOrder(Result, ChildPos);
        // The children were added during ReadState, so they come before their parent in this list.
        FTracker->AddLoaded(Result);
    } catch (...) {
        // A component that was passed in or found belongs to someone else and survives the
        // failure.
        if (Created) delete Result;
        throw;
    }
    return Result;
}

// Asks Error whether a failure is handled. When it is not, or Error itself
// raises, the failure propagates: no Error is asked again on its way out.
bool TReader::ErrorHandled(const std::string& Message) {
    try {
        if (Error(Message)) return true;
    } catch (...) {
        FPropagating = true;
        throw;
    }
    FPropagating = true;
    return false;
}

// Returns null when Error accepts the failure; ReadComponentBody then skips the component with all
// its children. Exceptions from the component's constructor take the same path as an unknown
// class.
TComponent* TReader::CreateComponent(const std::string& ClassName) {
    try {
        return FindComponentClass(ClassName)->Create(FOwner);
    } catch (const EBinaryReadError&) {
        // A broken stream is not offered to Error, since there is no reliable place to go on from.
        throw;
    } catch (const Exception& E) {
        if (FPropagating || !ErrorHandled(E.Message())) throw;
        return nullptr;
    }
}

// An inherited component is already there: owned by the current owner, or
// by the root.
TComponent* TReader::FindExistingComponent(const std::string& Name) {
    TComponent* Found = FOwner != nullptr ? FOwner->FindComponent(Name) : nullptr;
    if (Found == nullptr && FRoot != nullptr) Found = FRoot->FindComponent(Name);
    if (Found != nullptr) return Found;
    const std::string Message = "Ancestor for '" + Name + "' not found";
    if (FPropagating || !ErrorHandled(Message)) throw EReadError(Message);
    // The failure was accepted, and null makes the caller skip this component's data.
    return nullptr;
}

void TReader::ReadState(TComponent* Component) {
    // The parent is set before any property is read, so property setters already run with the
    // component in its parent.
    if (FParent != nullptr) Component->SetParentComponent(FParent);
    ReadData(Component);
}

// The properties, then the children, created with the component's child owner
// (or the root) as owner and its child parent as parent.
void TReader::ReadData(TComponent* Instance) {
    // FComponent names the component in error messages and in fixups. It is restored afterwards
    // because reading a child changes it.
    TRestore<TComponent*> KeepComponent(FComponent);
    FComponent = Instance;
    while (!EndOfList())
        ReadProperty(Instance);
    ReadListEnd();

    TRestore<TComponent*> KeepParent(FParent);
    TRestore<TComponent*> KeepOwner(FOwner);
    // Asked after the properties are read, so the answers can depend on them. The restorers above
    // put the former parent and owner back for the component's siblings.
    FParent = Instance->GetChildParent();
    FOwner = Instance->GetChildOwner();
    if (FOwner == nullptr) FOwner = FRoot;
    while (!EndOfList())
        ReadComponentBody(nullptr);
    ReadListEnd();
}

// Mirrors the layout that ReadComponentBody reads: prefix, class name, name, body. The values are
// read just to move the stream on.
void TReader::SkipComponent() {
    std::uint8_t Flags;
    std::int32_t ChildPos;
    ReadPrefix(Flags, ChildPos);
    ReadStr();
    ReadStr();
    SkipComponentBody();
}

// Skips the list of name and value pairs, then the list of children, which recurse through
// SkipComponent. Nesting is counted as in a real read, so skipped data does not get round the
// depth count.
void TReader::SkipComponentBody() {
    TRestore<int> KeepDepth(FDepth);
    EnterNesting();
    while (!EndOfList()) {
        ReadStr();
        SkipValue();
    }
    ReadListEnd();
    while (!EndOfList())
        SkipComponent();
    ReadListEnd();
}

void TReader::FinishReading() {
    TReadTracker::TFixup Fixup;
    // All references are settled before the first Loaded call, so a Loaded method can use the
    // components its properties point to. If a fixup raises, FTracker is still there and the
    // owning scope abandons the read.
    while (FTracker->TakeFixup(Fixup))
        FixupReference(Fixup);
    TComponent* Component;
    while (FTracker->TakeLoaded(Component)) {
        StateOf(Component).Exclude(csReading);
        Component->Loaded();
    }
    FTracker->Release();
    FTracker.reset();
}

// After an error that propagates: nothing more is fixed up or told Loaded,
// but what survives is no longer loading.
void TReader::AbandonReading() {
    for (TComponent* Component : FTracker->Watched()) {
        StateOf(Component).Exclude(csReading);
        if (Component->ComponentState().Contains(csLoading)) Component->LoadingAbandoned();
    }
    FTracker->Release();
    FTracker.reset();
}

// ---- component references ---------------------------------------------------

void TReader::FixupReference(const TReadTracker::TFixup& Fixup) {
    // For a property FocusControl of Label1 this gives "Error reading Label1.FocusControl: "; an
    // unnamed component leaves just the property name.
    const std::string Context = "Error reading " +
                                (Fixup.Component != nullptr && !Fixup.Component->Name().empty()
                                     ? Fixup.Component->Name() + "."
                                     : std::string()) +
                                Fixup.Prop->Name() + ": ";
    std::string Message;
    if (TComponent* Target = FindReference(Fixup.LookupRoot, Fixup.Name)) {
        try {
            SetObjectProp(Fixup.Instance, Fixup.Prop, Target);
            return;
        } catch (const Exception& E) {
            // An exception from the property's setter is reported in the same way as a component
            // that was not found.
            Message = Context + E.Message();
        }
    } else {
        Message = Context + "Invalid property value (component " + Fixup.Name + " not found)";
    }
    // If the error is handled, this reference is dropped and FinishReading goes on with the next.
    if (!Error(Message)) throw EReadError(Message);
}

// Name is a component of the lookup root, Owner (the lookup root itself), or
// Root.Name for a component of another root: the lookup root's own name, one
// of its components, or another component of its owner.
TComponent* TReader::FindReference(TComponent* LookupRoot, const std::string& Name) const {
    if (LookupRoot == nullptr || Name.empty()) return nullptr;
    if (SameIdent(Name, "Owner")) return LookupRoot;
    const auto Dot = Name.find('.');
    // A component inside the lookup root wins over the lookup root's own name.
    if (Dot == std::string::npos) {
        if (TComponent* Found = LookupRoot->FindComponent(Name)) return Found;
        return SameIdent(LookupRoot->Name(), Name) ? LookupRoot : nullptr;
    }
    const std::string First = Name.substr(0, Dot);
    TComponent* Base = nullptr;
    if (SameIdent(LookupRoot->Name(), First))
        Base = LookupRoot;
    else if (TComponent* Found = LookupRoot->FindComponent(First))
        Base = Found;
    else if (LookupRoot->Owner() != nullptr)
        Base = LookupRoot->Owner()->FindComponent(First);
    std::string Rest = Name.substr(Dot + 1);
    // With lookup root Form1, "Form2.Frame1.Edit1" finds Form2 through Form1's owner, then Frame1
    // in Form2 and Edit1 in Frame1. A part that is not found makes Base null and ends the search.
    while (Base != nullptr && !Rest.empty()) {
        const auto Next = Rest.find('.');
        Base = Base->FindComponent(Rest.substr(0, Next));
        Rest = Next == std::string::npos ? std::string() : Rest.substr(Next + 1);
    }
    return Base;
}

// ---- properties -------------------------------------------------------------

std::string TReader::ErrorContext(const std::string& Path) const {
    std::string Context = "Error reading ";
    if (FComponent != nullptr && !FComponent->Name().empty()) Context += FComponent->Name() + ".";
    return Context + Path + ": ";
}

// Reads a property's name and value, and adds the context to an error once. A collection item's
// property fails inside the collection's own ReadProperty; the inner call writes the message and
// sets FPropagating, and the outer one passes the exception on unchanged.
void TReader::ReadProperty(TPersistent* Instance) {
    const std::string Path = ReadStr();
    const std::int64_t ValueStart = Position();
    try {
        // A broken stream goes straight out, while other failures are first offered to Error.
        ReadPropertyPath(Instance, Path);
    } catch (EBinaryReadError& E) {
        if (!FPropagating) {
            FPropagating = true;
            E.SetMessage(ErrorContext(Path) + E.Message());
        }
        throw;
    } catch (Exception& E) {
        if (FPropagating) throw;
        const std::string Message = ErrorContext(Path) + E.Message();
        if (!ErrorHandled(Message)) {
            E.SetMessage(Message);
            throw;
        }
        // The failed read may have stopped anywhere inside the value. Going back to its start and
        // skipping it whole puts the stream at the next property.
        SetPosition(ValueStart);
        SkipValue();
    }
}

// "Font.Name": each part but the last names a sub-object; the last is a
// published property or one the object defines (DefineProperties).
void TReader::ReadPropertyPath(TPersistent* Instance, const std::string& Path) {
    TPersistent* Target = Instance;
    std::string_view Rest = Path;
    for (auto Dot = Rest.find('.'); Dot != std::string_view::npos; Dot = Rest.find('.')) {
        const std::string Part(Rest.substr(0, Dot));
        const TPropInfo* Prop = GetPropInfo(Target, Part);
        TPersistent* Next = nullptr;
        // A sub-object that is null, or that is no TPersistent, is reported like a property that
        // does not exist.
        if (Prop != nullptr && Prop->Kind() == tkClass)
            Next = dynamic_cast<TPersistent*>(GetObjectProp(Target, Prop));
        if (Next == nullptr) throw EReadError("Property " + Part + " does not exist");
        Target = Next;
        Rest.remove_prefix(Dot + 1);
    }
    const std::string Name(Rest);
    // A published property takes precedence over a defined one of the same name.
    if (const TPropInfo* Prop = GetPropInfo(Target, Name)) {
        ReadPropValue(Target, Prop);
        return;
    }
    // Reading a defined property can itself read further properties through this method, so the
    // outer search's name and result are saved.
    TRestore<std::string> KeepName(FPropName);
    TRestore<bool> KeepFound(FDefinedFound);
    FPropName = Name;
    FDefinedFound = false;
    // The object offers its defined properties to DefineProperty and DefineBinaryProperty, and the
    // one whose name matches FPropName reads the value and sets FDefinedFound.
    DefineObjectProperties(Target);
    if (!FDefinedFound) throw EReadError("Property " + Name + " does not exist");
}

void TReader::DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc, bool) {
    // After the first match further definitions are ignored, since the value has already been
    // consumed.
    if (FDefinedFound || !ReadData || !SameIdent(Name, FPropName)) return;
    FDefinedFound = true;
    // The value's extent first, so a ReadData that reads too little or too
    // much is caught instead of leaving the stream out of step.
    const std::int64_t Start = Position();
    SkipValue();
    const std::int64_t End = Position();
    SetPosition(Start);
    ReadData(this);
    // If the value spans positions 10 to 14 and ReadData stops at 12, this raises.
    if (Position() != End) throw EReadError("Invalid property value (" + Name + " read wrongly)");
}

void TReader::DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc,
                                   bool) {
    if (FDefinedFound || !ReadData || !SameIdent(Name, FPropName)) return;
    FDefinedFound = true;
    // ReadData works on a copy of the block in memory, so reading too little of it cannot put the
    // reader's stream out of step.
    TMemoryStream Data;
    ReadBinaryData(Data);
    Data.SetPosition(0);
    ReadData(Data);
}

void TReader::ReadPropValue(TPersistent* Instance, const TPropInfo* Prop) {
    // Classes and methods go first because they check writability themselves: a collection is
    // filled in place and needs no writable property.
    switch (Prop->Kind()) {
    case tkClass:
        ReadClassProp(Instance, Prop);
        return;
    case tkMethod:
        ReadMethodProp(Instance, Prop);
        return;
    default:
        break;
    }
    if (!Prop->IsWritable()) throw EReadError("Property " + Prop->Name() + " is read-only");
    const TTypeInfo* Type = Prop->PropType();
    switch (Prop->Kind()) {
    case tkInteger:
        ReadIntegerProp(Instance, Prop);
        return;
    case tkChar:
        // Without the cast a char of 0xE9 could arrive as -23 where char is signed; with it the
        // ordinal is 233.
        SetOrdProp(Instance, Prop, static_cast<unsigned char>(ReadChar()));
        return;
    case tkWChar:
        SetOrdProp(Instance, Prop, ReadWideChar());
        return;
    case tkEnumeration: {
        const int Value = GetEnumValue(Type, ReadIdent());
        // A negative result means that the type has no such name.
        if (Value < 0) PropValueError();
        SetOrdProp(Instance, Prop, Value);
        return;
    }
    case tkBool:
        SetOrdProp(Instance, Prop, ReadBoolean() ? 1 : 0);
        return;
    case tkSet:
        SetOrdProp(Instance, Prop, ReadSetValue(Type));
        return;
    case tkInt64:
        SetInt64Prop(Instance, Prop, ReadInt64());
        return;
    case tkFloat:
        SetFloatProp(Instance, Prop, ReadFloat());
        return;
    case tkLString:
    case tkWString:
    case tkUString:
        SetStrProp(Instance, Prop, ReadString());
        return;
    default:
        PropValueError();
    }
}

// A number, or an identifier of the type's identifier map (clBtnFace). An
// unsigned 32-bit property takes a negative value as its bits.
void TReader::ReadIntegerProp(TPersistent* Instance, const TPropInfo* Prop) {
    // NextValue just looks at the tag; ReadIdent or ReadInt64 consumes it.
    const TTypeInfo* Type = Prop->PropType();
    std::int64_t Value;
    if (NextValue() == vaIdent) {
        const std::string Ident = ReadIdent();
        std::int32_t Int = 0;
        const TIdentToInt ToInt = FindIdentToInt(Type);
        if (!ToInt || !ToInt(Ident, Int)) PropValueError();
        Value = Int;
    } else {
        Value = ReadInt64();
    }
    if (Type->OrdType() == otULong) {
        // Accepts -2147483648 to 4294967295. A stored -1 becomes 4294967295, the same 32 bits.
        if (Value < std::numeric_limits<std::int32_t>::min() ||
            Value > std::numeric_limits<std::uint32_t>::max())
            PropValueError();
        Value = static_cast<std::uint32_t>(Value);
    } else if (Value < Type->MinValue() || Value > Type->MaxValue()) {
        PropValueError();
    }
    SetOrdProp(Instance, Prop, Value);
}

std::int64_t TReader::ReadSetValue(const TTypeInfo* SetType) {
    if (ReadValue() != vaSet) PropValueError();
    std::uint64_t Bits = 0;
    // An empty name ends the set. Elements with ordinals 0 and 2 give bits 1 and 4, so the result
    // is 5.
    for (std::string Name = ReadStr(); !Name.empty(); Name = ReadStr()) {
        const int Ord = GetEnumValue(SetType->CompType(), Name);
        // The set travels in 64 bits, and a shift by 64 or more would be undefined.
        if (Ord < 0 || Ord >= 64) PropValueError();
        Bits |= std::uint64_t{1} << Ord;
    }
    return static_cast<std::int64_t>(Bits);
}

// A collection's items, nil, or a component reference by name (fixed up when
// the whole root is read, so it may name a component read later).
void TReader::ReadClassProp(TPersistent* Instance, const TPropInfo* Prop) {
    const TValueType Tag = NextValue();
    if (Tag == vaCollection) {
        // The items go into the collection the object already has, so it must exist; the property
        // itself is not set.
        auto* Collection = dynamic_cast<TCollection*>(GetObjectProp(Instance, Prop));
        if (Collection == nullptr) PropValueError();
        ReadValue();
        ReadCollection(Collection);
        return;
    }
    if (!Prop->IsWritable()) throw EReadError("Property " + Prop->Name() + " is read-only");
    if (Tag == vaNil) {
        ReadValue();
        SetObjectProp(Instance, Prop, nullptr);
        return;
    }
    if (Tag != vaIdent || !Prop->IsComponentReference()) PropValueError();
    std::string Name = ReadIdent();
    // FComponent and FLookupRoot are stored with the name because both will have changed by the
    // time the fixup runs.
    FTracker->AddFixup({FComponent, Instance, Prop, std::move(Name), FLookupRoot});
}

// An event: a published method of the lookup root (FindMethod) whose
// signature fits the event, or nil.
void TReader::ReadMethodProp(TPersistent* Instance, const TPropInfo* Prop) {
    if (!Prop->IsWritable()) throw EReadError("Property " + Prop->Name() + " is read-only");
    if (NextValue() == vaNil) {
        ReadValue();
        SetMethodProp(Instance, Prop, TMethod{});
        return;
    }
    const std::string Name = ReadIdent();
    // The lookup root is the nearest inline component being read, if there is one, so its events
    // bind to its own methods.
    const TMethod Method = FindMethod(FLookupRoot, Name);
    if (!MethodFitsProp(Prop, Method))
        throw EReadError("Invalid property value (method " + Name + " does not fit " +
                         Prop->Name() + ")");
    SetMethodProp(Instance, Prop, Method);
}

// Replaces the collection's items with those in the stream. Each item is an optional index
// followed by a list of properties.
void TReader::ReadCollection(TCollection* Collection) {
    // Called by itself, this owns the read and settles its references at the end; within a
    // component's read, it adds to that one's lists.
    TReadScope Scope(*this);
    TRestore<int> KeepDepth(FDepth);
    EnterNesting();
    Collection->BeginUpdate();
    try {
        // An empty list in the stream leaves the present items as they are.
        if (!EndOfList()) Collection->Clear();
        while (!EndOfList()) {
            if (IsSmallInteger(NextValue())) ReadInteger(); // an item's index, from older writers
            // The index that was read is dropped: items take the order in which they are added.
            TCollectionItem* Item = Collection->Add();
            ReadListBegin();
            while (!EndOfList())
                ReadProperty(Item);
            ReadListEnd();
        }
        ReadListEnd();
    } catch (...) {
        // BeginUpdate must be matched on the failing path too, or the collection would stay in its
        // updating state.
        Collection->EndUpdate();
        throw;
    }
    Collection->EndUpdate();
    // Runs after EndUpdate, so when this scope owns the read, fixups and Loaded calls meet a
    // collection that is no longer updating.
    Scope.Finish();
}

} // namespace vcl
