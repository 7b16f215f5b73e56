#pragma once
// TFiler: what the form stream's reader and writer share. A filer works over a
// stream through a buffer of its own, knows the root component being read or
// written (component references and event bindings are names relative to it)
// and lets a class stream data that is not a published property:
//
//   void TImage::DefineProperties(TFiler* Filer) {
//       inherited::DefineProperties(Filer);
//       Filer->DefineBinaryProperty("Data", [this](TStream& S) { ReadData(S); },
//                                   [this](TStream& S) { WriteData(S); }, FData.Size() > 0);
//   }
//
// The writer calls WriteData when HasData is true and writes the value under
// the name; the reader calls ReadData when the stream holds a property of that
// name that is not published. Names compare without regard to case.

#include "classes/Component.h"
#include "rtl/Streams.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vcl {

class TReader;
class TWriter;

// How deeply components, sub-objects and lists may nest in a form stream:
// deeper input is rejected rather than allowed to exhaust the stack.
inline constexpr int MaxFilerDepth = 200;

using TReaderProc = std::function<void(TReader* Reader)>;
using TWriterProc = std::function<void(TWriter* Writer)>;
using TStreamProc = std::function<void(TStream& Stream)>;

class TFiler : public TObject {
    FD_CLASS(TFiler, TObject)
public:
    // BufSize is the size of the block in which the stream is read or written
    // (at least 16 bytes are used).
    TFiler(TStream& Stream, int BufSize);

    TStream& Stream() const { return *FStream; }
    int BufSize() const { return FBufSize; }

    // The component whose owned components the stream names (the form).
    TComponent* Root() const { return FRoot; }
    virtual void SetRoot(TComponent* Value);
    // The component references and method names are looked up in: the root, or
    // an inline component (a frame) while its contents are streamed.
    TComponent* LookupRoot() const { return FLookupRoot; }
    // The object the current one descends from, when writing against an
    // ancestor (null otherwise).
    TPersistent* Ancestor() const { return FAncestor; }
    void SetAncestor(TPersistent* Value) { FAncestor = Value; }
    bool IgnoreChildren() const { return FIgnoreChildren; }
    void SetIgnoreChildren(bool Value) { FIgnoreChildren = Value; }

    // A property of the object being streamed whose value the object reads and
    // writes itself, as one value (an integer, a string, a list...).
    virtual void DefineProperty(const std::string& Name, TReaderProc ReadData,
                                TWriterProc WriteData, bool HasData) = 0;
    // A property whose value is a block of bytes.
    virtual void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData,
                                      TStreamProc WriteData, bool HasData) = 0;
    // The writer writes its buffer to the stream; the reader gives back what it
    // read ahead, so the stream stands at the filer's logical position.
    virtual void FlushBuffer() = 0;

protected:
    // Streams the object's own data: the design position of a non-visual
    // component (its DesignInfo as Left and Top, as the class library's
    // TComponent defines them), then the object's DefineProperties.
    void DefineObjectProperties(TPersistent* Instance);
    void SetLookupRoot(TComponent* Value) { FLookupRoot = Value; }

    static TComponentState& StateOf(TComponent* Component) { return Component->FComponentState; }

    TStream* FStream;
    int FBufSize;
    TComponent* FRoot = nullptr;
    TComponent* FLookupRoot = nullptr;
    TPersistent* FAncestor = nullptr;
    bool FIgnoreChildren = false;
    int FDepth = 0;
};

} // namespace vcl
