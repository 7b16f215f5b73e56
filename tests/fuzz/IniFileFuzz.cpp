// Feeds arbitrary bytes as an INI file to TIniFile, then applies writes,
// deletes and erases taken from the rest of the input, writes the file with
// UpdateFile and reads it again. A model (section -> key -> value, names
// compared without case) follows every operation that succeeds; the object
// must agree with it before the update and the re-read file after it: what
// was stored in the file and what was written is neither lost nor changed.
// An operation may refuse its input only with one of the class library's
// exceptions.

#include "classes/IniFiles.h"
#include "classes/StringList.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using TModel = std::map<std::string, std::map<std::string, std::string>>;

std::string NameKey(const std::string& Name) {
    return vcl::LowerCase(vcl::Trim(Name));
}

// The model of what Ini holds, through its reading interface.
TModel Snapshot(const vcl::TIniFile& Ini) {
    TModel Model;
    vcl::TStringList Sections, Keys;
    Ini.ReadSections(Sections);
    for (int S = 0; S < Sections.Count(); ++S) {
        const std::string Section = Sections.Strings(S);
        Ini.ReadSection(Section, Keys);
        auto& Values = Model[NameKey(Section)];
        for (int K = 0; K < Keys.Count(); ++K)
            Values.emplace(NameKey(Keys.Strings(K)),
                           Ini.ReadString(Section, Keys.Strings(K), "\x01missing"));
    }
    return Model;
}

// Equal on the sections that hold keys (an empty section may come and go).
bool SameKeys(TModel A, TModel B) {
    std::erase_if(A, [](const auto& S) { return S.second.empty(); });
    std::erase_if(B, [](const auto& S) { return S.second.empty(); });
    return A == B;
}

std::string PickName(FuzzedDataProvider& In, const std::vector<std::string>& Known) {
    if (!Known.empty() && In.ConsumeBool())
        return Known[In.ConsumeIntegralInRange<std::size_t>(0, Known.size() - 1)];
    return In.ConsumeRandomLengthString(16);
}

std::string TempFileName() {
    static const std::string Name = "/tmp/fd_ini_fuzz_" + std::to_string(::getpid()) + ".ini";
    return Name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    FuzzedDataProvider In(Data, Size);
    const std::string FileName = TempFileName();
    {
        std::ofstream File(FileName, std::ios::binary | std::ios::trunc);
        const std::string Bytes = In.ConsumeRandomLengthString(4096);
        File.write(Bytes.data(), std::streamsize(Bytes.size()));
    }

    {
        vcl::TIniFile Ini(FileName);
        TModel Model = Snapshot(Ini);
        std::vector<std::string> Sections, Keys;
        for (const auto& [Section, Values] : Model) {
            Sections.push_back(Section);
            for (const auto& Entry : Values)
                Keys.push_back(Entry.first);
        }

        for (int Step = 0; Step < 16 && In.remaining_bytes() > 0; ++Step) {
            const int Op = In.ConsumeIntegralInRange(0, 4);
            const std::string Section = PickName(In, Sections);
            const std::string Key = Op < 4 ? PickName(In, Keys) : std::string();
            if (std::getenv("FD_FUZZ_TRACE"))
                std::fprintf(stderr, "op %d [%s] %s\n", Op, Section.c_str(), Key.c_str());
            try {
                switch (Op) {
                case 0: {
                    const std::string Value = In.ConsumeRandomLengthString(32);
                    Ini.WriteString(Section, Key, Value);
                    Model[NameKey(Section)][NameKey(Key)] = vcl::Trim(Value);
                    if (Ini.ReadString(Section, Key, "\x01missing") != vcl::Trim(Value))
                        std::abort();
                    break;
                }
                case 1: {
                    const auto Value = In.ConsumeIntegral<std::int32_t>();
                    Ini.WriteInteger(Section, Key, Value);
                    Model[NameKey(Section)][NameKey(Key)] = vcl::IntToStr(Value);
                    if (Ini.ReadInteger(Section, Key, Value ^ 1) != Value) std::abort();
                    break;
                }
                case 2: {
                    const bool Value = In.ConsumeBool();
                    Ini.WriteBool(Section, Key, Value);
                    Model[NameKey(Section)][NameKey(Key)] = Value ? "1" : "0";
                    if (Ini.ReadBool(Section, Key, !Value) != Value) std::abort();
                    break;
                }
                case 3:
                    Ini.DeleteKey(Section, Key);
                    if (auto It = Model.find(NameKey(Section)); It != Model.end())
                        It->second.erase(NameKey(Key));
                    break;
                default:
                    Ini.EraseSection(Section);
                    Model.erase(NameKey(Section));
                    break;
                }
            } catch (const vcl::Exception&) {
                // Refused input changes nothing.
            }
        }

        if (!SameKeys(Snapshot(Ini), Model)) std::abort();
        Ini.UpdateFile();
        if (Ini.Modified()) std::abort();

        const vcl::TIniFile Again(FileName);
        if (!SameKeys(Snapshot(Again), Model)) std::abort();
    }
    std::remove(FileName.c_str());
    return 0;
}
