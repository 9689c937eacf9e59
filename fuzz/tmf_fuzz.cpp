// Feeds the terrain tools' own file readers: INF control files (first byte even) and .tmf files
// (odd). Refusing damaged input with a ToolError is their documented way out; anything else
// escaping, a crash, a sanitizer report, or a .tmf file that decodes but does not encode and
// decode back to the same sections is a finding.

#include "standins/tmf/inf_file.h"
#include "standins/tmf/tmf_file.h"
#include "standins/tmf/tool_error.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

namespace {

bool same(const std::optional<tmf::Section>& a, const std::optional<tmf::Section>& b) {
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->layout == b->layout && a->cells == b->cells && a->data == b->data);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    try {
        if (data[0] % 2 == 0) {
            const tmf::InfFile inf("fuzz.inf", std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
            for (const char* name : {"Destination", "Source", "Source1", "source2"})
                if (const tmf::InfSection* s = inf.section(name))
                    for (const char* key : {"LOD", "Type", "SourceFile", "DestDir"})
                        s->find(key);
            return 0;
        }
        const tmf::TmfFile file = tmf::decodeTmfFile(std::span(data + 1, size - 1), "fuzz.tmf");
        const std::vector<std::uint8_t> again = tmf::encodeTmfFile(file);
        const tmf::TmfFile back = tmf::decodeTmfFile(again, "again.tmf");
        if (!same(file.elevation, back.elevation) || !same(file.landclass, back.landclass)) {
            std::fprintf(stderr, "a decoded file encodes to other sections\n");
            std::abort();
        }
    } catch (const tmf::ToolError&) {
    }
    return 0;
}
