// Feeds arbitrary source text to bglc.exe's assembler. The input up to its first NUL byte is the
// source; whatever follows is the text of every file it includes, so nested and repeated
// includes are reached too. A crash, a sanitizer report, a hang, an exception leaving the
// assembler, a result that says both ok and has errors, or a message longer than the assembler
// allows is a finding.

#include "standins/bglc/assembler.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\0');
    const std::string source = input.substr(0, cut);
    const std::string included = cut == std::string::npos ? std::string() : input.substr(cut + 1);
    const bglc::FileReader reader = [&](const std::string& path) -> std::optional<std::string> {
        if (path.find("missing") != std::string::npos)
            return std::nullopt;
        return included;
    };
    const bglc::AssemblyResult r = bglc::assemble("fuzz.bgs", source, reader, {"shipped"});
    bool errors = false;
    for (const bglc::Diagnostic& d : r.diagnostics) {
        errors = errors || !d.warning;
        if (d.message.size() > 160) {
            std::fprintf(stderr, "message of %zu characters\n", d.message.size());
            std::abort();
        }
    }
    if (r.ok == errors || (r.ok && r.bytes.empty()) || (!r.ok && !r.bytes.empty())) {
        std::fprintf(stderr, "ok %d with errors %d and %zu bytes\n", r.ok, errors, r.bytes.size());
        std::abort();
    }
    return 0;
}
