/*
 * Turns a text form description into a live object: the text is converted to the binary form
 * format, and the reader applies that to Root.
 */
#include "dialogs/FDFormResources.h"

#include <string>

#include "classes/Component.h"
#include "classes/ObjectConversions.h"
#include "classes/Reader.h"
#include "rtl/Exceptions.h"
#include "rtl/Streams.h"

namespace fd {

using namespace vcl;

void ReadFormResource(TComponent* Root, std::string_view Description) {
    TStringStream Text{std::string(Description)};
    TMemoryStream Binary;
    ObjectTextToBinary(Text, Binary);
    // The conversion leaves the position at the end, where the reader would find nothing.
    Binary.SetPosition(0);
    {
        TReader Reader(Binary, 4096);
        Reader.ReadRootComponent(Root);
    }
    // OwnFields covers one class, so inherited fields need the climb.
    for (TClass Class = Root->ClassType(); Class != nullptr; Class = Class->ClassParent())
        for (const auto& Field : Class->OwnFields())
            if (Field->Get(Root) == nullptr)
                throw EReadError("The form description of " + Root->ClassName() +
                                 " has no component " + Field->Name());
}

} // namespace fd
