/*
 * Packs a component's Left and Top into the halves of its 32-bit DesignInfo and offers each half
 * to the filer as a property of its own. DefineObjectProperties does this first for an instance
 * that is a component, then calls DefineProperties on every instance. The read and write callbacks
 * hold the bare component pointer, so they must not outlive the component.
 */
#include "classes/Filer.h"

#include "classes/Reader.h"
#include "classes/Writer.h"

#include <algorithm>

namespace vcl {

namespace {

// Where the design position of a non-visual component sits in DesignInfo:
// Left in the low, Top in the high word.
std::uint16_t DesignWord(std::int32_t Info, bool High) {
    const auto Bits = static_cast<std::uint32_t>(Info);
    return static_cast<std::uint16_t>(High ? Bits >> 16 : Bits & 0xFFFF);
}

std::int32_t WithDesignWord(std::int32_t Info, bool High, std::uint16_t Word) {
    auto Bits = static_cast<std::uint32_t>(Info);
    Bits = High ? (Bits & 0x0000FFFFu) | (std::uint32_t(Word) << 16) : (Bits & 0xFFFF0000u) | Word;
    return static_cast<std::int32_t>(Bits);
}

void DefineDesignWord(TFiler* Filer, TComponent* Component, const char* Name, bool High) {
    const auto* Ancestor = dynamic_cast<const TComponent*>(Filer->Ancestor());
    const std::int32_t AncestorInfo = Ancestor != nullptr ? Ancestor->DesignInfo() : 0;
    // Has data only when this half differs from the ancestor's, or from 0 without one: DesignInfo
    // 0x00200010 against 0x00200000 marks Left (16) but not Top.
    Filer->DefineProperty(
        Name,
        [Component, High](TReader* Reader) {
            // The other half is taken from the current DesignInfo, so Left and Top may arrive in
            // either order.
            const auto Word = static_cast<std::uint16_t>(Reader->ReadInteger());
            Component->SetDesignInfo(WithDesignWord(Component->DesignInfo(), High, Word));
        },
        [Component, High](TWriter* Writer) {
            Writer->WriteInteger(DesignWord(Component->DesignInfo(), High));
        },
        DesignWord(Component->DesignInfo(), High) != DesignWord(AncestorInfo, High));
}

} // namespace

TFiler::TFiler(TStream& Stream, int BufSize) : FStream(&Stream), FBufSize(std::max(BufSize, 16)) {}

void TFiler::SetRoot(TComponent* Value) {
    FRoot = Value;
    FLookupRoot = Value;
}

void TFiler::DefineObjectProperties(TPersistent* Instance) {
    if (auto* Component = dynamic_cast<TComponent*>(Instance)) {
        DefineDesignWord(this, Component, "Left", false);
        DefineDesignWord(this, Component, "Top", true);
    }
    Instance->DefineProperties(this);
}

} // namespace vcl
