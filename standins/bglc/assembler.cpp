/*
 * Assembles a BGL source in two passes. The first pass (layout) walks the main source and,
 * recursively, every include. It defines labels at the running byte position, records EQUs, and
 * notes for each source the lines that produce bytes, along with each macro's first position and
 * count. The symbols are then evaluated and a ByteWriter is sized to the total. The second pass
 * (emit) replays only those recorded lines from position 0, checking ranges and record order
 * before packing the bytes. Errors collect as diagnostics. Bytes are returned only when there were
 * none, and a dynamic source gets a 12-byte header in front.
 */
#include "standins/bglc/assembler.h"

#include "standins/bglc/byte_writer.h"
#include "standins/bglc/field_range.h"
#include "standins/bglc/line_parser.h"
#include "standins/bglc/macro_table.h"
#include "standins/bglc/record_checker.h"
#include "standins/bglc/symbol_table.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace bglc {
namespace {

// The BGLHeader statement starts at byte 0, and the terrain header follows right after this many
// bytes; layoutLine defines TerrainHeaderStart at that position.
constexpr std::size_t kBglHeaderSize = 0xA8;
// Written as the first field of the terrain header.
constexpr std::size_t kTerrainHeaderSize = 100;
// When error() records the 20th error it throws TooManyErrors, which ends both passes at once.
constexpr int kMaxErrors = 20;
// A file that includes itself stops with an error at this depth instead of recursing without end.
constexpr int kMaxIncludeDepth = 16;
// Includes may repeat a file many times over; what they add in all is bounded so that a source
// whose includes multiply at every level ends with a message instead of running for ever.
constexpr std::int64_t kMaxIncludedLines = 1000000;
// 16 MiB. The message prints it as 16 (>> 20).
constexpr std::int64_t kMaxIncludedBytes = 16 << 20;
// A message is cut here at the latest, whatever text it quotes.
constexpr std::size_t kMaxMessageLength = 160;
constexpr std::int64_t kU32Max = 0xFFFFFFFFLL;
constexpr std::int64_t kI32Min = -0x80000000LL;
constexpr std::int64_t kI32Max = 0x7FFFFFFFLL;

// A dynamic file: "VDYN", the layout's version and the size of the data that follows.
constexpr char kDynamicMagic[] = "VDYN";
constexpr std::uint32_t kDynamicVersion = 1;
constexpr std::size_t kDynamicHeaderSize = 12;
// The latitude words of a position at the pole: 90 degrees are 10001750 x 65536 units.
constexpr std::int64_t kPoleLatitudeWord = 10001750;

// Degrees to the header's integer fields, the inverse of how the reader turns them back.
constexpr double kLatitudeUnits = 111130.5;
// Units per degree of longitude. Example: 180 × 11930465 = 2147483700, which exceeds the int32
// maximum 2147483647, so the longitude lambda in emitBglHeader clamps a bound of exactly 180
// degrees.
constexpr double kLongitudeUnits = 11930465.0;

// A line the second pass visits: a macro the first pass gave bytes, or an include it read.
struct Step {
    // Marks a step as a macro line. Any other value is an index into sources_.
    static constexpr std::uint32_t kMacroLine = 0xFFFFFFFF;
    int line = 0;
    Macro macro{};
    std::uint32_t include = kMacroLine;  // index of the included source
};

// One inclusion of a file (the main source is the first). A file included several times is read
// once: its inclusions share the text and differ only in where they are laid out.
struct Source {
    std::string name;
    std::size_t text = 0;     // index into the texts read
    // Each inclusion gets its own Source entry, and Step::include points to it.
    std::vector<Step> steps;  // in line order; every other line leaves no bytes
};

// TooManyErrors makes run add a closing "too many errors" diagnostic. Stopped ends quietly,
// because the cause was reported before it was thrown.
struct TooManyErrors {};
struct Stopped {};

// The dynamic file: its header, then the assembled data, whose labels count from the data's start.
std::vector<std::uint8_t> withDynamicHeader(std::vector<std::uint8_t> data)
{
    ByteWriter header(kDynamicHeaderSize);
    header.text(std::string_view(kDynamicMagic, 4));
    header.u32(kDynamicVersion);
    header.u32(static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> bytes = header.take();
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

enum class SourceKind { Unknown, Terrain, Dynamic };

class Assembler {
public:
    // Both arguments are held by reference, so they must outlive the object. assemble keeps them
    // alive for the whole run.
    Assembler(const FileReader& readFile, const std::vector<std::string>& includeFolders)
        : readFile_(readFile), includeFolders_(includeFolders)
    {
    }

    AssemblyResult run(const std::string& name, std::string text);

private:
    template <typename Visit> void forEachLine(std::size_t src, Visit visit);
    void layout(std::size_t src, int depth);
    void layoutLine(std::size_t src, int lineNo, std::string_view text, int depth);
    void emit(std::size_t src);
    std::optional<MacroInfo> recognise(std::string* error);
    std::size_t sizeOf(const MacroInfo& info) const;
    void emitMacro(const MacroInfo& info);
    void emitBglHeader();
    void emitLwm(Macro m);
    void emitVtp(Macro m);
    void emitDynamic(Macro m);
    void check(const std::string& error);
    std::optional<std::size_t> readInclude(const std::string& file, std::string_view named, std::string& path);
    std::optional<std::size_t> readOnce(const std::string& path);
    std::int32_t distance(int i, double from);
    std::int64_t bands(int north, int south);

    // Evaluates the current line's argument i through the symbol table. After evaluateAll every
    // symbol has a value, so the second pass sees forward labels too.
    double arg(int i) { return symbols_.evaluate(line_, line_.args[i]); }
    std::int64_t field(int i, std::int64_t min, std::int64_t max, std::string_view what)
    {
        return checkedField(arg(i), min, max, what);
    }
    void fixed(int i, std::int64_t value, std::string_view what);
    std::uint32_t offset(int i, double base, std::string_view from);
    std::string macroName() const { return std::string(line_.name); }

    void error(const std::string& file, int line, const std::string& message);
    void warning(const std::string& message);

    const FileReader& readFile_;
    const std::vector<std::string>& includeFolders_;
    std::deque<Source> sources_;
    // A deque, so that reading another file never moves a text whose lines are being walked (a
    // short text lives inside its string, and a vector would move the string).
    std::deque<std::string> texts_;
    // Maps a path to a text index. A path that failed to read maps to nullopt, so it is not
    // retried.
    std::unordered_map<std::string, std::optional<std::size_t>> textByPath_;
    // The sums count every inclusion, including those whose text is cached, so a file included
    // repeatedly still adds up.
    std::int64_t includedLines_ = 0;
    std::int64_t includedBytes_ = 0;
    SymbolTable symbols_;
    // The one parse buffer, overwritten by each line. arg, macroName and distance read whatever
    // line was parsed last.
    ParsedLine line_;
    RecordChecker checker_;
    // Created only after the first pass has found the total size.
    std::optional<ByteWriter> writer_;
    AssemblyResult result_;
    int errors_ = 0;

    // Where the statement being handled stands.
    const Source* source_ = nullptr;
    int lineNo_ = 0;
    // The running byte offset. The first pass leaves the total size here, and run resets it to 0
    // before the second pass.
    std::size_t position_ = 0;

    // Gathered by the first pass for the checks of the second.
    bool haveBglHeader_ = false;
    SourceKind kind_ = SourceKind::Unknown;
    std::size_t terrainHeader_ = 0;
    // Holds the first position of each macro kind. Headers check that their offset arguments name
    // exactly these positions.
    std::unordered_map<Macro, std::size_t> firstPosition_;
    // Counts the lines of each macro kind across all sources. Index and list headers must announce
    // exactly this many entries.
    std::unordered_map<Macro, std::int64_t> count_;
};

// A message quotes at most a short excerpt of the source, but a long name or path may still
// reach it through another way; this is the last guard.
std::string readable(const std::string& message)
{
    // A longer message keeps 157 characters and gains "...", which makes 160.
    if (message.size() <= kMaxMessageLength)
        return message;
    return message.substr(0, kMaxMessageLength - 3) + "...";
}

void Assembler::error(const std::string& file, int line, const std::string& message)
{
    result_.diagnostics.push_back({file, line, readable(message), false});
    if (++errors_ >= kMaxErrors)
        throw TooManyErrors{};
}

// Uses source_ and lineNo_, which are set only for the statement being emitted, so it is meant for
// the second pass.
void Assembler::warning(const std::string& message)
{
    result_.diagnostics.push_back({source_->name, lineNo_, readable(message), true});
}

// Splits only on '\n', so a '\r' stays at the end of the line for parseLine. Lines are numbered
// from 1. A trailing newline adds no empty last line, and empty text visits no line.
template <typename Visit> void Assembler::forEachLine(std::size_t src, Visit visit)
{
    std::string_view text = texts_[sources_[src].text];
    int lineNo = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        visit(++lineNo, text.substr(start, end - start));
        start = end + 1;
    }
}

// A negative argCount allows any number of arguments. The error pointer may be null when only the
// verdict is wanted.
std::optional<MacroInfo> Assembler::recognise(std::string* error)
{
    auto info = findMacro(line_.name);
    if (!info) {
        if (error)
            *error = "unknown macro " + excerpt(line_.name);
        return std::nullopt;
    }
    int given = static_cast<int>(line_.args.size());
    if (info->argCount >= 0 && given != info->argCount) {
        if (error)
            *error = std::string(info->name) + " takes " + std::to_string(info->argCount) +
                     " arguments, not " + std::to_string(given);
        return std::nullopt;
    }
    if ((info->macro == Macro::Byte || info->macro == Macro::Dw || info->macro == Macro::Dd) && given == 0) {
        if (error)
            *error = std::string(info->name) + " needs at least one value";
        return std::nullopt;
    }
    if (info->macro == Macro::VTPTextureName && !line_.args[0].isString) {
        if (error)
            *error = "VTPTextureName takes the name in double quotes";
        return std::nullopt;
    }
    return info;
}

// Must agree with the bytes each emitter writes. Examples: Dw with 3 values takes 6 bytes; Byte
// "ab", 7 takes 3; VTPTextureName "grass" takes 6 with its NUL.
std::size_t Assembler::sizeOf(const MacroInfo& info) const
{
    if (info.size >= 0)
        return static_cast<std::size_t>(info.size);
    if (info.macro == Macro::Dw || info.macro == Macro::Dd)
        return line_.args.size() * (info.macro == Macro::Dw ? 2 : 4);
    std::size_t n = info.macro == Macro::VTPTextureName ? 1 : 0;  // the name's NUL
    for (const Argument& a : line_.args)
        n += a.isString ? a.text.size() : 1;
    return n;
}

// ---- first pass: positions, labels, symbols, includes ----

void Assembler::layout(std::size_t src, int depth)
{
    forEachLine(src, [&](int lineNo, std::string_view text) { layoutLine(src, lineNo, text, depth); });
}

void Assembler::layoutLine(std::size_t src, int lineNo, std::string_view text, int depth)
{
    const std::string& file = sources_[src].name;
    // A line that fails to parse records no step, so the second pass skips it and its bytes.
    if (!parseLine(text, line_))
        return error(file, lineNo, line_.error);
    switch (line_.kind) {
    case LineKind::Empty: return;
    case LineKind::Label:
        // A label takes the current position. With BGLHeader at 0, a label right after it is 0xA8
        // plus the bytes between.
        if (auto e = symbols_.defineLabel(line_.name, static_cast<double>(position_), file, lineNo); !e.empty())
            error(file, lineNo, e);
        return;
    case LineKind::Equ:
        if (auto e = symbols_.defineEqu(line_, file, lineNo); !e.empty())
            error(file, lineNo, e);
        return;
    case LineKind::Include: {
        // The SDK's two include files only define the macros, which are built in here.
        if (sameWord(line_.file, "TDFMacros.inc") || sameWord(line_.file, "TDFHeaders.inc"))
            return;
        if (depth >= kMaxIncludeDepth)
            return error(file, lineNo, "includes nested too deeply");
        std::string path;
        // On failure, path holds the path beside the including file, and that path is what the
        // message names.
        auto text = readInclude(file, line_.file, path);
        if (!text)
            return error(file, lineNo, "cannot read the include file " + excerpt(path));
        const std::string& content = texts_[*text];
        includedBytes_ += static_cast<std::int64_t>(content.size());
        // The extra 1 counts a last line that has no trailing newline.
        includedLines_ += 1 + static_cast<std::int64_t>(std::count(content.begin(), content.end(), '\n'));
        if (includedLines_ > kMaxIncludedLines || includedBytes_ > kMaxIncludedBytes) {
            error(file, lineNo, "the included files add more than " + std::to_string(kMaxIncludedLines) +
                                    " lines or " + std::to_string(kMaxIncludedBytes >> 20) +
                                    " MB in all (a file included many times over?); stopped");
            throw Stopped{};
        }
        // Each inclusion gets a new Source even when the text is shared through readOnce.
        sources_.push_back({path, *text, {}});
        std::size_t index = sources_.size() - 1;
        // The include step is recorded before the recursion, so the parent's steps stay in line
        // order and the included bytes land at this point of the layout.
        sources_[src].steps.push_back({lineNo, Macro{}, static_cast<std::uint32_t>(index)});
        return layout(index, depth + 1);
    }
    case LineKind::Macro: break;
    }

    std::string message;
    auto info = recognise(&message);
    if (!info)
        return error(file, lineNo, message);
    // The first macro decides the kind of source; the two kinds do not mix.
    const SourceKind kind = isDynamic(info->macro) ? SourceKind::Dynamic : SourceKind::Terrain;
    if (kind_ == SourceKind::Unknown)
        kind_ = kind;
    // A mismatched macro records no step and takes no position.
    if (kind != kind_)
        return error(file, lineNo,
                     std::string(info->name) +
                         (kind == SourceKind::Dynamic ? " belongs to dynamic-scenery sources, and this is a terrain source"
                                                      : " belongs to terrain sources, and this is a dynamic-scenery source"));
    if (info->macro == Macro::BGLHeader) {
        if (haveBglHeader_)
            return error(file, lineNo, "a second BGLHeader: a file has one");
        // Only position 0 is allowed, so TerrainHeaderStart is always kBglHeaderSize (0xA8).
        if (position_ != 0)
            return error(file, lineNo, "BGLHeader must come before anything that emits bytes");
        haveBglHeader_ = true;
        terrainHeader_ = position_ + kBglHeaderSize;
        if (auto e = symbols_.defineLabel("TerrainHeaderStart", static_cast<double>(terrainHeader_), file, lineNo);
            !e.empty())
            error(file, lineNo, e);
    }
    sources_[src].steps.push_back({lineNo, info->macro, Step::kMacroLine});
    // try_emplace keeps the first position. Later lines of the same macro do not move it.
    firstPosition_.try_emplace(info->macro, position_);
    ++count_[info->macro];
    position_ += sizeOf(*info);
}

// ---- second pass: evaluate and pack ----

void Assembler::emit(std::size_t src)
{
    // The second pass advances position_ by the same sizeOf for the same lines in the same order,
    // so every statement returns to the position the first pass gave it, even across includes.
    const Source& source = sources_[src];
    // Only the lines the first pass laid out are written, so both passes agree on every byte; the
    // others (labels, EQUs, blank lines, lines in error) are not even read again.
    std::size_t next = 0;
    forEachLine(src, [&](int lineNo, std::string_view text) {
        // Steps are in line order, so one index walks along with the lines. A line without a step
        // (a label, an EQU, a blank, an error) returns at once.
        if (next == source.steps.size() || source.steps[next].line != lineNo)
            return;
        const Step step = source.steps[next++];
        if (step.include != Step::kMacroLine)
            return emit(step.include);
        if (!parseLine(text, line_))
            return;  // the first pass read it, so this does not happen
        const MacroInfo* info = &macroInfo(step.macro);
        source_ = &source;
        lineNo_ = lineNo;
        try {
            // Seeking each statement to its own position means a macro that throws halfway does
            // not shift the statements after it.
            writer_->seek(position_);
            emitMacro(*info);
        } catch (const SourceError& e) {
            // A SourceError with a file names its own place, such as the definition of a symbol.
            // One without a file belongs to the current line.
            if (e.file.empty())
                error(source.name, lineNo, e.message);
            else
                error(e.file, e.line, e.message);
        } catch (const std::logic_error& e) {
            // A macro that wrote other than it announced: a fault of this program, reported at
            // the line that showed it rather than ending the process.
            error(source.name, lineNo, std::string("internal error: ") + e.what());
        }
        // position_ advances even after an error, so the statements that follow stay at their
        // first-pass positions.
        position_ += sizeOf(*info);
    });
}

void Assembler::check(const std::string& error)
{
    if (!error.empty()) {
        // One broken record would otherwise be reported again at every statement after it.
        checker_.recover();
        throw SourceError{error};
    }
}

// Reserved arguments must hold an exact value. For example, LWMDataAreaFill1x1's third argument
// must be 1.
void Assembler::fixed(int i, std::int64_t value, std::string_view what)
{
    double v = arg(i);
    if (v != static_cast<double>(value)) {
        std::ostringstream text;
        text << macroName() << " argument " << i + 1 << " (" << what << ") must be " << value << ", not " << v;
        throw SourceError{text.str()};
    }
}

// A label's distance from a base that lies at or before it, as an unsigned 32-bit field.
std::uint32_t Assembler::offset(int i, double base, std::string_view from)
{
    // Example: a label at 200 with base 168 gives 32. A label before the base, or at a fraction of
    // a byte, is refused.
    double d = arg(i) - base;
    if (d < 0 || d > static_cast<double>(kU32Max) || d != std::floor(d)) {
        std::ostringstream text;
        text.precision(15);
        text << macroName() << " argument " << i + 1 << " lies " << d << " bytes from " << from
             << "; it must lie at or after it";
        throw SourceError{text.str()};
    }
    return static_cast<std::uint32_t>(d);
}

void Assembler::emitMacro(const MacroInfo& info)
{
    Macro m = info.macro;
    if (m == Macro::BGLHeader)
        return emitBglHeader();
    if (isDynamic(m))
        return emitDynamic(m);
    // Macros ordered up to LWMPoint3 in Macro go to emitLwm, and all the others to emitVtp.
    if (m <= Macro::LWMPoint3)
        return emitLwm(m);
    emitVtp(m);
}

void Assembler::emitBglHeader()
{
    check(checker_.other(Macro::BGLHeader));
    auto latitude = [&](int i, const char* what) {
        // Example: 51.5 degrees × 111130.5 = 5723220.75, which rounds to 5723221.
        return static_cast<std::int32_t>(checkedField(std::round(arg(i) * kLatitudeUnits),
                                                      std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max(), what));
    };
    // A longitude past the 180th meridian (the VTP writer's east + 2 near it) cannot be stored;
    // the nearest value that fits keeps the area usable, and the user is told.
    auto longitude = [&](int i, const char* what) {
        double units = std::round(arg(i) * kLongitudeUnits);
        double lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
        if (units < lo || units > hi) {
            double clamped = units < lo ? lo : hi;
            std::ostringstream text;
            text.precision(10);
            text << what << " bound " << arg(i) << " does not fit the header; stored as "
                 << clamped / kLongitudeUnits << " degrees";
            warning(text.str());
            units = clamped;
        }
        return static_cast<std::int32_t>(units);
    };
    auto north = latitude(0, "north bound"), south = latitude(1, "south bound");
    auto east = longitude(2, "east"), west = longitude(3, "west");

    double t = static_cast<double>(terrainHeader_);
    // The LWM and VTP arguments must be the label of that section's first header, or
    // TerrainHeaderStart when the source has no such header, which stores the offset 0.
    auto section = [&](int i, Macro header, const char* what) -> std::uint32_t {
        std::uint32_t off = offset(i, t, "TerrainHeaderStart");
        auto it = firstPosition_.find(header);
        double expected = it == firstPosition_.end() ? t : static_cast<double>(it->second);
        if (arg(i) != expected)
            throw SourceError{std::string("BGLHeader's ") + what + " argument must be " +
                              (it == firstPosition_.end()
                                   ? "TerrainHeaderStart: the source has no " + std::string(macroInfo(header).name)
                                   : "the label of " + std::string(macroInfo(header).name))};
        return off;
    };
    std::uint32_t lwm = section(4, Macro::LWMFileHeader, "LWM");
    std::uint32_t vtp = section(5, Macro::VTPFileHeader, "VTP");

    ByteWriter& w = *writer_;
    // The fields lie at fixed offsets with gaps between them. Each is reached by a seek, and the
    // gaps are left as the writer holds them.
    w.seek(0x00); w.u16(1);
    w.seek(0x02); w.u32(static_cast<std::uint32_t>(north));
    w.seek(0x06); w.u32(static_cast<std::uint32_t>(south));
    w.seek(0x0A); w.u32(static_cast<std::uint32_t>(east));
    w.seek(0x0E); w.u32(static_cast<std::uint32_t>(west));
    w.seek(0x36); w.u32(static_cast<std::uint32_t>(terrainHeader_));
    w.seek(0x76); w.u32(0x87654321u);
    w.seek(terrainHeader_); w.u32(kTerrainHeaderSize);
    w.seek(terrainHeader_ + 0x04); w.u32(0x0200);  // 2 in bits 8 to 15
    // These offsets count from the terrain header's start, not from the start of the file.
    w.seek(terrainHeader_ + 0x38); w.u32(lwm);
    w.seek(terrainHeader_ + 0x3C); w.u32(vtp);
}

void Assembler::emitLwm(Macro m)
{
    ByteWriter& w = *writer_;
    // The statement's own position, from which its offsets are measured.
    double self = static_cast<double>(position_);
    auto entries = [&](int i, Macro entry) {
        auto n = field(i, 0, kU32Max, "index entry count");
        if (n != count_[entry])
            throw SourceError{macroName() + " announces " + std::to_string(n) + " entries, but the source has " +
                              std::to_string(count_[entry]) + " " + std::string(macroInfo(entry).name) + " lines"};
        return static_cast<std::uint32_t>(n);
    };
    auto cls = [&](int i) { return static_cast<std::uint32_t>(field(i, 0, 3, "class")); };
    auto lod13 = [&](int i, const char* what, int max = 31) {
        return static_cast<std::uint32_t>(field(i, 0, max, what));
    };
    auto height = [&](int i) { return static_cast<std::uint32_t>(field(i, -32768, 32767, "height")); };
    auto byte = [&](int i, const char* what) { return static_cast<std::uint32_t>(field(i, 0, 255, what)); };
    auto bit = [&](int i, const char* what) { return static_cast<std::uint32_t>(field(i, 0, 1, what)); };

    switch (m) {
    case Macro::LWMFileHeader: {
        auto version = field(0, 0, kU32Max, "version");
        if (version != 256 && version != 513 && version != 768)
            throw SourceError{"LWMFileHeader version must be 256, 513 or 768, not " + std::to_string(version)};
        check(checker_.lwmFileHeader(static_cast<int>(version)));
        std::uint32_t index = offset(1, self, "LWMFileHeader");
        auto it = firstPosition_.find(Macro::LWMIndexHeader);
        if (it == firstPosition_.end() || arg(1) != static_cast<double>(it->second))
            throw SourceError{"LWMFileHeader's second argument must be the label of LWMIndexHeader"};
        // 20 is the header's length: five 32-bit fields.
        w.u32(20); w.u32(static_cast<std::uint32_t>(version)); w.u32(index);
        w.u32(offset(2, self, "LWMFileHeader")); w.u32(offset(3, self, "LWMFileHeader"));
        return;
    }
    case Macro::LWMIndexHeader:
        check(checker_.other(m));
        // 12 is the index header's length: three 32-bit fields.
        w.u32(12); w.u32(entries(0, Macro::LWMIndexEntry)); w.u32(offset(1, self, "LWMIndexHeader"));
        return;
    case Macro::LWMIndexEntry:
        check(checker_.other(m));
        w.u32(static_cast<std::uint32_t>(field(0, 0, kU32Max, "cell id")));
        // Argument 2 is measured from argument 1, and argument 3 from argument 2, so each label
        // must lie at or after the one before it.
        w.u32(offset(2, arg(1), "the cell data start"));
        w.u32(offset(3, arg(2), "the block's start"));
        return;
    case Macro::LWMDataAreaFill1x1: {
        fixed(0, 0, "reserved");
        fixed(2, 1, "1x1 marker");
        auto c = cls(1);
        check(checker_.lwmFill(m, static_cast<int>(c)));
        // Class is in bits 3-4, the 1x1 marker in bit 5, column in bits 6-10 and row in bits
        // 11-15. Example: class 2, column 3, row 4 gives 16 + 32 + 192 + 8192 = 0x20F0.
        w.u16(c << 3 | 1u << 5 | lod13(3, "LOD13 column") << 6 | lod13(4, "LOD13 row") << 11);
        return;
    }
    case Macro::LWMDataAreaFill2x2: case Macro::LWMDataAreaFill4x4: case Macro::LWMDataAreaFill8x8:
    case Macro::LWMDataAreaFill16x16: case Macro::LWMDataAreaFill32x32: {
        // The fill macros follow each other in Macro, so 2x2 is level 1 and 32x32 is level 5. For
        // 4x4 (level 2), the size bit is 1 << 7, column and row may be at most 7, and they shift
        // to bits 8 and 13. At 32x32 both must be 0 and no size bit is set.
        int level = static_cast<int>(m) - static_cast<int>(Macro::LWMDataAreaFill1x1);
        fixed(0, 0, "reserved");
        fixed(2, 0, "reserved");
        fixed(3, 1, "reserved");
        fixed(5, 0, "reserved");
        auto c = cls(1);
        check(checker_.lwmFill(m, static_cast<int>(c)));
        // Column and row are given in squares of this size, so they fit in 5 - level bits.
        std::uint32_t col = lod13(4, "column in squares of this size", 31 >> level);
        std::uint32_t row = lod13(6, "row in squares of this size", 31 >> level);
        std::uint32_t sizeBit = level < 5 ? 1u << (5 + level) : 0;
        w.u16(c << 3 | sizeBit | col << (6 + level) | row << (11 + level));
        return;
    }
    case Macro::LWMDataAreaHeight:
        check(checker_.lwmHeight());
        w.u16(height(0)); w.u8(byte(1, "value"));
        return;
    case Macro::LWMDataAreaDrawPolygons: {
        // The count uses bits 0-2, and the value 7 is kept for the Ex form, which carries the rest
        // in one more byte.
        auto n = field(0, 1, 6, "polygon count (7 or more take LWMDataAreaDrawPolygonsEx)");
        std::uint32_t word = static_cast<std::uint32_t>(n) | cls(1) << 3 | bit(2, "flag") << 5 |
                             lod13(3, "LOD13 column") << 6 | lod13(4, "LOD13 row") << 11;
        check(checker_.lwmGroup(m, static_cast<int>(n)));
        w.u16(word);
        return;
    }
    case Macro::LWMDataAreaDrawPolygonsEx: {
        fixed(0, 7, "extended polygon count marker");
        std::uint32_t word = 7u | cls(1) << 3 | bit(2, "flag") << 5 | lod13(3, "LOD13 column") << 6 |
                             lod13(4, "LOD13 row") << 11;
        auto e = byte(5, "polygons beyond 7");
        check(checker_.lwmGroup(m, 7 + static_cast<int>(e)));
        w.u16(word); w.u8(e);
        return;
    }
    case Macro::LWMPoly1: case Macro::LWMPoly2: case Macro::LWMPoly3:
    case Macro::LWMPoly1Ex: case Macro::LWMPoly2Ex: case Macro::LWMPoly3Ex: {
        bool extended = m == Macro::LWMPoly1Ex || m == Macro::LWMPoly2Ex || m == Macro::LWMPoly3Ex;
        // LWMPoly1 has no height pairs, LWMPoly2 one and LWMPoly3 two. Each pair is a height and a
        // value starting at argument 3. In the Ex form the extra count follows them; for
        // LWMPoly2Ex it is argument 5.
        int heights = (m == Macro::LWMPoly1 || m == Macro::LWMPoly1Ex) ? 0
                      : (m == Macro::LWMPoly2 || m == Macro::LWMPoly2Ex) ? 1 : 2;
        std::uint32_t n = 63;
        if (extended)
            fixed(0, 63, "extended point count marker");
        else
            n = static_cast<std::uint32_t>(field(0, 0, 62, "point count (63 or more take the Ex form)"));
        // The count fills bits 0-5, so 63 marks the Ex form. The flag goes in bit 6 and the class
        // in bit 7.
        std::uint32_t p = n | bit(1, "flag") << 6 | bit(2, "class (water 0 or land 1)") << 7;
        std::uint32_t e = extended ? byte(3 + 2 * heights, "points beyond 63") : 0;
        check(checker_.lwmPolygon(m, static_cast<int>(n + e)));
        w.u8(p);
        for (int h = 0; h < heights; ++h) {
            w.u16(height(3 + 2 * h));
            w.u8(byte(4 + 2 * h, "value"));
        }
        if (extended)
            w.u8(e);
        return;
    }
    case Macro::LWMPoint:
        check(checker_.lwmPoint(m));
        w.u8(byte(0, "x")); w.u8(byte(1, "y"));
        return;
    case Macro::LWMPoint3:
        check(checker_.lwmPoint(m));
        w.u8(byte(0, "x")); w.u8(byte(1, "y")); w.u8(byte(2, "edge flag"));
        return;
    default: return;
    }
}

void Assembler::emitVtp(Macro m)
{
    ByteWriter& w = *writer_;
    double self = static_cast<double>(position_);
    auto entries = [&](int i, Macro entry) {
        auto n = field(i, 0, kU32Max, "entry count");
        if (n != count_[entry])
            throw SourceError{macroName() + " announces " + std::to_string(n) + " entries, but the source has " +
                              std::to_string(count_[entry]) + " " + std::string(macroInfo(entry).name) + " lines"};
        return static_cast<std::uint32_t>(n);
    };
    auto u = [&](int i, std::int64_t max, const char* what) {
        return static_cast<std::uint32_t>(field(i, 0, max, what));
    };

    switch (m) {
    case Macro::VTPFileHeader: {
        fixed(0, 256, "version");
        check(checker_.other(m));
        auto pointsAt = [&](int i, Macro target) {
            auto it = firstPosition_.find(target);
            if (it == firstPosition_.end() || arg(i) != static_cast<double>(it->second))
                throw SourceError{"VTPFileHeader argument " + std::to_string(i + 1) + " must be the label of " +
                                  std::string(macroInfo(target).name)};
        };
        pointsAt(1, Macro::VTPIndexHeader);
        pointsAt(2, Macro::VTPTextureListHeader);
        // 20 is the length (five 32-bit fields). 0x0100 is the version 256 that fixed() demanded
        // above.
        w.u32(20); w.u32(0x0100);
        w.u32(offset(1, self, "VTPFileHeader")); w.u32(offset(2, self, "VTPFileHeader"));
        w.u32(offset(3, self, "VTPFileHeader"));
        return;
    }
    case Macro::VTPIndexHeader: {
        check(checker_.other(m));
        // 16 is the index header's length: four 32-bit fields.
        w.u32(16); w.u32(entries(0, Macro::VTPIndexEntry)); w.u32(offset(1, self, "VTPIndexHeader"));
        // The cell data usually lies before the index: a negative distance, as 32-bit two's complement.
        auto data = checkedField(arg(2) - self, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max(), "distance to the cell data");
        w.u32(static_cast<std::uint32_t>(data));
        return;
    }
    case Macro::VTPIndexEntry:
        check(checker_.other(m));
        w.u32(static_cast<std::uint32_t>(field(0, 0, kU32Max, "cell id")));
        w.u32(offset(2, arg(1), "the cell data start"));
        w.u32(offset(3, arg(2), "the block's start"));
        return;
    case Macro::VTPTextureListHeader:
        check(checker_.other(m));
        w.u32(20); w.u32(entries(0, Macro::VTPTextureListEntry));
        w.u32(offset(1, self, "VTPTextureListHeader")); w.u32(offset(2, self, "VTPTextureListHeader"));
        w.u32(offset(3, arg(2), "the name block's start"));
        return;
    case Macro::VTPTextureListEntry:
        check(checker_.other(m));
        w.u32(offset(1, arg(0), "the name block's start"));
        w.u32(offset(2, arg(1), "the record's start"));
        return;
    case Macro::VTPTextureName:
        check(checker_.other(m));
        if (line_.args[0].text.find('\0') != std::string::npos)
            throw SourceError{"a texture name cannot hold a NUL byte"};
        w.text(line_.args[0].text); w.u8(0);
        return;
    case Macro::VTPTextureType:
        check(checker_.other(m));
        // Type in bits 0-3, the second-string flag in bit 4, the upper bits in bits 5-7.
        w.u8(u(0, 15, "texture type") | u(1, 1, "second-string flag") << 4 | u(2, 7, "upper bits") << 5);
        w.u8(u(3, 255, "second byte"));
        return;
    case Macro::Byte:
        check(checker_.other(m));
        for (std::size_t i = 0; i < line_.args.size(); ++i) {
            if (line_.args[i].isString)
                w.text(line_.args[i].text);
            else
                w.u8(static_cast<std::uint32_t>(field(static_cast<int>(i), -128, 255, "byte")) & 0xFF);
        }
        return;
    case Macro::VTPDataArea: {
        std::uint32_t word = u(0, 31, "layer count") | u(1, 1, "method") << 5 | u(2, 31, "LOD13 column") << 6 |
                             u(3, 31, "LOD13 row") << 11;
        // The record checker is given the layer count from bits 0-4.
        check(checker_.vtpDataArea(static_cast<int>(word & 31)));
        w.u16(word);
        return;
    }
    case Macro::VTPLayer: {
        std::uint32_t b = u(0, 127, "layer") | u(1, 1, "flag") << 7;
        check(checker_.vtpLayer());
        w.u8(b);
        return;
    }
    case Macro::VTPNumTexturesInLayer: {
        std::uint32_t n = u(0, 127, "texture count");
        std::uint32_t b = n | u(1, 1, "flag") << 7;
        check(checker_.vtpTextureCount(static_cast<int>(n)));
        w.u8(b);
        return;
    }
    case Macro::VTPTextureId: {
        std::uint32_t b = u(0, 127, "texture id") | u(1, 1, "flag") << 7;
        check(checker_.vtpTextureId());
        w.u8(b);
        return;
    }
    case Macro::VTPPolyCount: {
        std::uint32_t n = u(0, 127, "polygon count"), flag = u(1, 1, "extension flag");
        // A set flag announces a VTPPolyCountEx statement that carries more of the count.
        check(checker_.vtpPolyCount(static_cast<int>(n), flag != 0));
        w.u8(n | flag << 7);
        return;
    }
    case Macro::VTPPolyCountEx: {
        std::uint32_t e = u(0, 255, "polygon count extension");
        check(checker_.vtpPolyCountEx(static_cast<int>(e)));
        w.u8(e);
        return;
    }
    case Macro::VTPPolyMethod1: {
        std::uint32_t n = u(0, 63, "point count"), kind = u(1, 1, "strip flag"), flag = u(2, 1, "flag");
        // The reader tells the polygon kinds apart by bits 6 and 7: with both clear this would
        // come back as a method-2 polygon.
        if (kind == 0 && flag == 0)
            throw SourceError{"a method-1 fan needs its flag set (VTPPolyMethod1 n, _IsFan_, 1): "
                              "with bits 6 and 7 clear it reads back as a method-2 polygon"};
        check(checker_.vtpMethod1(static_cast<int>(n)));
        w.u8(n | kind << 6 | flag << 7);
        return;
    }
    case Macro::VTPPolyMethod1Ex: {
        std::uint32_t e = u(0, 255, "points beyond 63");
        check(checker_.vtpMethod1Ex(static_cast<int>(e)));
        w.u8(e);
        return;
    }
    case Macro::VTPPointXYUV:
        check(checker_.vtpPointXYUV());
        w.u8(u(0, 255, "x")); w.u8(u(1, 255, "y")); w.u8(u(2, 255, "u")); w.u8(u(3, 255, "v"));
        return;
    case Macro::VTPPolyMethod2: {
        std::uint32_t n = u(0, 31, "item count"), kind = u(1, 1, "line flag");
        if (arg(2) != 0)
            throw SourceError{"the last argument of VTPPolyMethod2 must be 0: "
                              "with bit 6 or 7 set the polygon reads back as method 1"};
        check(checker_.vtpMethod2(static_cast<int>(n), kind != 0));
        // Item count in bits 0-4, the line flag in bit 5. Bits 6 and 7 stay clear.
        w.u8(n | kind << 5);
        return;
    }
    case Macro::VTPPolyMethod2Ex: {
        std::uint32_t e = u(0, 65535, "items beyond 31");
        check(checker_.vtpMethod2Ex(static_cast<int>(e)));
        w.u16(e);
        return;
    }
    case Macro::VTPWidePoint: {
        std::uint32_t x = u(0, 16383, "x coordinate"), width = u(1, 1, "width flag");
        std::uint32_t y = u(2, 16383, "y coordinate"), children = u(3, 7, "child point count");
        check(checker_.vtpWidePoint(static_cast<int>(children), width != 0));
        // x in bits 0-13, the width flag in bit 14, y in bits 15-28, the child count in bits
        // 29-31: 32 bits in all.
        w.u32(x | width << 14 | y << 15 | children << 29);
        return;
    }
    case Macro::VTPWidePointWidth: {
        std::uint32_t b = u(0, 255, "width");
        check(checker_.vtpWidth());
        w.u8(b);
        return;
    }
    case Macro::VTPChildPoint: {
        auto dx = field(0, -1024, 1023, "dx"), dy = field(2, -1024, 1023, "dy");
        std::uint32_t spare = u(1, 1, "bit 12"), width = u(3, 1, "width flag");
        check(checker_.vtpChildPoint(width != 0));
        // 24 bits: the width flag in bit 0, dx in two's complement in bits 1-11, the spare bit 12,
        // and dy in bits 13-23. A dx of -1 packs as 0x7FF.
        w.u24(width | (static_cast<std::uint32_t>(dx) & 0x7FF) << 1 | spare << 12 |
              (static_cast<std::uint32_t>(dy) & 0x7FF) << 13);
        return;
    }
    case Macro::VTPPointXY2:
        check(checker_.vtpPointXY2());
        w.u16(u(0, 65535, "x")); w.u16(u(1, 65535, "y"));
        return;
    default: return;
    }
}

// ---- dynamic scenery ----

std::optional<std::size_t> Assembler::readOnce(const std::string& path)
{
    // try_emplace caches the result of every path, including a failed read, so each path is read
    // at most once.
    auto [it, added] = textByPath_.try_emplace(path);
    if (added) {
        if (auto content = readFile_(path)) {
            texts_.push_back(std::move(*content));
            it->second = texts_.size() - 1;
        }
    }
    return it->second;
}

// Backslashes become slashes. A relative name is tried first beside the including file, then in
// each include folder in order. Example: "inc\a.inc" included from "src/main.asm" is tried as
// "src/inc/a.inc". An absolute name is tried only as given.
std::optional<std::size_t> Assembler::readInclude(const std::string& file, std::string_view named, std::string& path)
{
    std::string name(named);
    for (char& c : name)
        if (c == '\\')
            c = '/';
    std::filesystem::path beside(name);
    if (beside.is_relative())
        beside = std::filesystem::path(file).parent_path() / beside;
    path = beside.string();
    if (auto text = readOnce(path))
        return text;
    if (!std::filesystem::path(name).is_relative())
        return std::nullopt;
    for (const std::string& folder : includeFolders_) {
        std::string shipped = (std::filesystem::path(folder) / name).string();
        if (auto text = readOnce(shipped)) {
            path = shipped;
            return text;
        }
    }
    return std::nullopt;
}

// A label's distance from `from` as a signed 32-bit field; the argument must name a label.
std::int32_t Assembler::distance(int i, double from)
{
    const Argument& a = line_.args[i];
    // Only a single, non-negated symbol is accepted, so "lbl+4" and "-lbl" are refused here even
    // when they evaluate.
    const bool bareName = !a.isString && a.termCount == 1 && line_.terms[a.firstTerm].isSymbol &&
                          !line_.terms[a.firstTerm].negative;
    if (!bareName)
        throw SourceError{macroName() + " argument " + std::to_string(i + 1) + " must be a label"};
    std::string_view name = line_.terms[a.firstTerm].symbol;
    if (!symbols_.isDefined(name))
        throw SourceError{"undefined label " + std::string(name)};
    if (!symbols_.isLabel(name))
        throw SourceError{std::string(name) + " is an EQU, and " + macroName() + " needs a label"};
    return static_cast<std::int32_t>(checkedField(arg(i) - from, kI32Min, kI32Max, "distance to the label"));
}

// Two latitude bands, the northern first; returns them packed as north << 16 | south.
std::int64_t Assembler::bands(int north, int south)
{
    auto n = field(north, -32768, 32767, "north band");
    auto s = field(south, -32768, 32767, "south band");
    if (n < s)
        throw SourceError{macroName() + "'s north band " + std::to_string(n) + " lies south of its south band " +
                          std::to_string(s)};
    return (n & 0xFFFF) << 16 | (s & 0xFFFF);
}

void Assembler::emitDynamic(Macro m)
{
    ByteWriter& w = *writer_;
    const double self = static_cast<double>(position_);
    // Truncates to 32 bits in two's complement, so -1 becomes 0xFFFFFFFF. The writers keep only
    // the low bytes they need.
    auto u = [](std::int64_t v) { return static_cast<std::uint32_t>(v & 0xFFFFFFFF); };
    auto angle = [&](int i, const char* what) { return u(field(i, -32768, 65535, what)); };
    auto latitudeWord = [&](int i) { return u(field(i, -kPoleLatitudeWord, kPoleLatitudeWord, "latitude word")); };
    auto fraction = [&](int i, const char* what) { return u(field(i, 0, 65535, what)); };

    switch (m) {
    case Macro::Dw:
    case Macro::Dd:
        for (std::size_t i = 0; i < line_.args.size(); ++i) {
            if (m == Macro::Dw)
                w.u16(u(field(static_cast<int>(i), -32768, 65535, "word")));
            else
                w.u32(u(field(static_cast<int>(i), kI32Min, kU32Max, "double word")));
        }
        return;
    case Macro::Eol:
        w.u8(0x00);
        return;
    case Macro::LatbandRel: {
        // LATBAND_REL gives its south band first (argument 0) and writes it first. The headers
        // below give and write the north band first.
        const std::int64_t b = bands(1, 0);
        if (!symbols_.isDefined("rel_base"))
            throw SourceError{"LATBAND_REL counts from rel_base, which is not defined"};
        const double base = symbols_.valueOf("rel_base");
        // Called only for its checks, that argument 2 is a label and that its distance fits.
        // offset then also requires the label to lie at or after rel_base.
        distance(2, base);
        w.u8(0x01);
        w.u16(u(b & 0xFFFF));
        w.u16(u(b >> 16));
        w.u32(offset(2, base, "rel_base"));
        return;
    }
    case Macro::FeDynamicHeader:
    case Macro::DynPathHead: {
        const std::int64_t b = bands(0, 1);
        const std::uint32_t east = angle(2, "east angle"), west = angle(3, "west angle");
        w.u8(m == Macro::FeDynamicHeader ? 0x02 : 0x03);
        w.u16(u(b >> 16));
        w.u16(u(b & 0xFFFF));
        w.u16(east);
        w.u16(west);
        if (m == Macro::FeDynamicHeader) {
            distance(4, self);
            w.u32(offset(4, self, "FE_DYNAMIC_HEADER"));
        }
        return;
    }
    case Macro::SetLatAnchor:
        w.u8(0x04);
        w.u32(latitudeWord(0));
        w.u16(fraction(1, "latitude fraction"));
        return;
    case Macro::AddObjectLibrary:
        w.u8(0x05);
        w.u32(u(distance(0, self)));
        w.u8(u(field(1, 0, 255, "flags")));
        for (int i = 2; i < 6; ++i)
            w.u32(u(field(i, 0, kU32Max, "library id")));
        return;
    case Macro::AddObject:
        w.u8(0x06);
        w.u32(u(field(0, 0, kU32Max, "model id")));
        w.u32(u(distance(1, self)));
        w.u8(u(field(2, 0, 255, "flags")));
        return;
    case Macro::AntiCollisionOff:
        w.u8(0x07);
        w.u8(u(field(0, 0, 1, "flag (TRUE or FALSE)")));
        return;
    case Macro::MoveXyz:
        w.u8(0x08);
        w.u16(u(field(0, 0, 65535, "step count")));
        for (int i = 1; i < 4; ++i)
            w.u32(u(field(i, kI32Min, kI32Max, "distance")));
        return;
    case Macro::Dcall:
    case Macro::Djump:
        w.u8(m == Macro::Dcall ? 0x09 : 0x0A);
        w.u32(u(distance(0, self)));
        return;
    case Macro::SetLla: {
        const double altitude = arg(4);
        // Written this way, the test also refuses NaN, because every comparison with NaN is false.
        if (!(std::fabs(altitude) <= std::numeric_limits<float>::max()))
            throw SourceError{"altitude " + std::to_string(altitude) + " does not fit a 32-bit real"};
        w.u8(0x0B);
        w.u32(latitudeWord(0));
        w.u16(fraction(1, "latitude fraction"));
        // 180 degrees east and west are one meridian: both fit the 32 bits, two's complement.
        w.u32(u(field(2, kI32Min, kI32Max + 1, "longitude word")));
        w.u16(fraction(3, "longitude fraction"));
        // Stores the IEEE single-precision bit pattern of the altitude.
        w.u32(std::bit_cast<std::uint32_t>(static_cast<float>(altitude)));
        w.u8(u(field(5, 0, 255, "flags")));
        return;
    }
    case Macro::SetHeading:
        w.u8(0x0C);
        w.u16(fraction(0, "heading"));
        return;
    case Macro::DynEof:
        w.u8(0x0D);
        return;
    default:
        return;
    }
}

// The order matters. Labels and EQUs must all exist before evaluateAll, and the writer can only be
// sized once the first pass has set position_. The second pass runs even after first-pass errors,
// so one run reports the argument errors as well.
AssemblyResult Assembler::run(const std::string& name, std::string text)
{
    texts_.push_back(std::move(text));
    sources_.push_back({name, 0, {}});
    try {
        layout(0, 0);
        // A source with no macro at all stays Unknown, and it too needs a BGLHeader.
        if (!haveBglHeader_ && kind_ != SourceKind::Dynamic)
            error(name, 1, "no BGLHeader: a BGL file starts with one");
        symbols_.evaluateAll([&](const SourceError& e) { error(e.file, e.line, e.message); });

        writer_.emplace(position_);
        position_ = 0;
        emit(0);
        source_ = &sources_[0];
        // Record-order problems still open at the end of the file are reported at the main
        // source's last line: its newline count, at least 1.
        if (auto e = checker_.finish(); !e.empty()) {
            int lines = 0;
            for (char c : texts_[0])
                lines += c == '\n';
            error(name, std::max(lines, 1), e);
        }
    } catch (const TooManyErrors&) {
        result_.diagnostics.push_back({name, 0, "too many errors; stopped", false});
    } catch (const Stopped&) {
    }
    // Warnings do not count against ok. Every path that throws records an error first, so when ok
    // is set, writer_ exists.
    result_.ok = errors_ == 0;
    result_.dynamic = kind_ == SourceKind::Dynamic;
    if (result_.ok)
        result_.bytes = result_.dynamic ? withDynamicHeader(writer_->take()) : writer_->take();
    return std::move(result_);
}

} // namespace

// Folders, missing paths and other non-regular files are refused before opening. The error_code
// overload keeps filesystem errors from throwing.
std::optional<std::string> readFileFromDisk(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(content).str();
}

// Each call builds a fresh Assembler, so no symbols, texts or counts carry over from one assembly
// to the next.
AssemblyResult assemble(const std::string& name, std::string text, const FileReader& readFile,
                        const std::vector<std::string>& includeFolders)
{
    Assembler assembler(readFile, includeFolders);
    return assembler.run(name, std::move(text));
}

} // namespace bglc
