/*
 * Keeps the message and atom tables as text files in the link folder, shared with the simulator
 * side. Every access goes through withTable, which holds an exclusive flock on a separate lock
 * file while it parses the table, lets a callback look or change, and rewrites the file only when
 * the callback reports a change. addName serves both registering messages and adding atoms.
 * Lookups and deletes work on the same parsed lines, identified by their number.
 */
#include "viewer/simlink/name_tables.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace tarnbrook {

namespace {

// Numbers are handed out in this range, which gives at most 0x4000 entries per table.
constexpr unsigned kLowest = 0xC000;
constexpr unsigned kHighest = 0xFFFF;

struct TableLine {
    unsigned id = 0;
    unsigned long refs = 0;
    std::string name;
};

// One to 255 bytes, none below 0x20 and no 0x7F, so a name can never hold a newline and break the
// one-line-per-entry format. Bytes of 0x80 and up are allowed.
bool usableName(const std::string& name) {
    if (name.empty() || name.size() > 255)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte != 0x7F;
    });
}

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// "C000 1 NAME": four hexadecimal digits, the reference count and the name.
std::optional<TableLine> parseLine(const std::string& line) {
    // The shortest valid line is eight characters: four hex digits, a space, one digit, a space
    // and a one-byte name.
    if (line.size() < 8 || line[4] != ' ')
        return std::nullopt;
    const std::size_t blank = line.find(' ', 5);
    // The count has 1 to 9 digits, so stoul cannot overflow. For "C000 1 NAME", blank is 6, the id
    // is 0xC000, the count 1 and the name "NAME".
    if (blank == std::string::npos || blank == 5 || blank > 14)
        return std::nullopt;
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (!std::all_of(line.begin(), line.begin() + 4, isHex) ||
        !std::all_of(line.begin() + 5, line.begin() + static_cast<std::ptrdiff_t>(blank), isDigit))
        return std::nullopt;
    TableLine entry{static_cast<unsigned>(std::stoul(line.substr(0, 4), nullptr, 16)),
                    std::stoul(line.substr(5, blank - 5)), line.substr(blank + 1)};
    // Numbers below 0xC000, a zero count and unusable names reject the line.
    if (entry.id < kLowest || entry.refs == 0 || !usableName(entry.name))
        return std::nullopt;
    return entry;
}

// Lines not of the table's form are dropped, and so is a second line with a number already seen.
std::vector<TableLine> parseLines(const std::string& text) {
    std::vector<TableLine> lines;
    std::size_t start = 0;
    // The last line needs no trailing newline.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const auto entry = parseLine(text.substr(start, end - start));
        start = end + 1;
        // Of lines sharing a number, the first kept wins, so later lookups find at most one line
        // per number.
        if (entry &&
            std::none_of(lines.begin(), lines.end(), [&](const TableLine& l) { return l.id == entry->id; }))
            lines.push_back(*entry);
    }
    return lines;
}

// A missing file reads as empty text, that is, an empty table. A read error keeps what was read so
// far.
std::string fileText(const std::filesystem::path& path) {
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char chunk[4096];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

bool replaceFile(const std::filesystem::path& path, const std::vector<TableLine>& lines) {
    std::string text;
    for (const TableLine& l : lines) {
        char head[32];
        std::snprintf(head, sizeof head, "%04X %lu ", l.id, l.refs);
        text += head + l.name + '\n';
    }
    // The whole table goes to a temporary file that is then renamed over the table, so a reader
    // sees either the old table or the new one, never a half-written file.
    const std::string temporary = path.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // The close is checked too. On any failure the temporary file is removed and the old table
    // stays as it was.
    ok = ::close(fd) == 0 && ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

// Runs work on the table's lines under its lock; the lines are written back when work says they
// changed. False when the table could not be locked or written.
bool withTable(const std::filesystem::path& folder, const char* table,
               const std::function<bool(std::vector<TableLine>&)>& work) {
    // The lock is a separate file because rename replaces the table's file, and a lock held on the
    // old file would not guard the new one.
    const std::filesystem::path lockPath = folder / (std::string(table) + ".lock");
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        return false;
    // Blocks until every other holder has released the lock; closing the descriptor below releases
    // it.
    bool ok = ::flock(lock, LOCK_EX) == 0;
    if (ok) {
        std::vector<TableLine> lines = parseLines(fileText(folder / table));
        if (work(lines))
            ok = replaceFile(folder / table, lines);
    }
    ::close(lock);
    return ok;
}

// counted: a name found again gains a reference (atoms); registered messages are never removed,
// so finding one changes nothing, and the table is not rewritten for every lookup.
std::uint16_t addName(const std::filesystem::path& folder, const char* table, const std::string& name, bool counted) {
    if (!usableName(name))
        return 0;
    unsigned id = 0;
    const bool stored = withTable(folder, table, [&](std::vector<TableLine>& lines) {
        for (TableLine& l : lines) {
            if (equalIgnoringCase(l.name, name)) {
                // A message found again changes nothing and returns false, so withTable does not
                // rewrite the file.
                l.refs += counted ? 1 : 0;
                id = l.id;
                return counted;
            }
        }
        // The lowest free number is taken, so with C000 and C002 in use a new name gets C001.
        for (unsigned candidate = kLowest; candidate <= kHighest; ++candidate) {
            if (std::none_of(lines.begin(), lines.end(),
                             [&](const TableLine& l) { return l.id == candidate; })) {
                lines.push_back({candidate, 1, name});
                id = candidate;
                return true;
            }
        }
        return false; // full
    });
    // When an existing message is found, the callback changed nothing and withTable still
    // succeeds, so its old number is returned.
    return stored ? static_cast<std::uint16_t>(id) : 0;
}

} // namespace

std::uint32_t registerWindowMessage(const std::filesystem::path& folder, const std::string& name) {
    return addName(folder, "messages", name, false);
}

std::uint16_t globalAddAtom(const std::filesystem::path& folder, const std::string& text) {
    return addName(folder, "atoms", text, true);
}

std::optional<std::string> globalGetAtomName(const std::filesystem::path& folder, std::uint16_t atom) {
    std::optional<std::string> name;
    // Only reads, so the callback always returns false and the file is never rewritten.
    withTable(folder, "atoms", [&](std::vector<TableLine>& lines) {
        for (const TableLine& l : lines)
            if (l.id == atom)
                name = l.name;
        return false;
    });
    return name;
}

void globalDeleteAtom(const std::filesystem::path& folder, std::uint16_t atom) {
    withTable(folder, "atoms", [&](std::vector<TableLine>& lines) {
        const auto it =
            std::find_if(lines.begin(), lines.end(), [&](const TableLine& l) { return l.id == atom; });
        // An unknown atom leaves the table untouched.
        if (it == lines.end())
            return false;
        // A count of 2 becomes 1 and the line stays; at 0 the line is removed and its number is
        // free again.
        if (--it->refs == 0)
            lines.erase(it);
        return true;
    });
}

} // namespace tarnbrook
