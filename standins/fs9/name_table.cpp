/*
 * Keeps a file-backed table of numbered names that several processes share. Every operation goes
 * through locked, which takes an exclusive flock on a separate lock file and parses the whole
 * table file. It then lets a callback read or change the entries and rewrites the file only when
 * the callback reports a change. add, text and release are small callbacks over that entry list.
 * parseTable drops any line parseLine rejects, so a damaged file loses lines instead of failing.
 * Numbers run from 0xC000 to 0xFFFF, which allows at most 16384 entries.
 */
#include "standins/fs9/name_table.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace fs9 {

namespace {

constexpr std::uint32_t kFirstId = 0xC000;
constexpr std::uint32_t kLastId = 0xFFFF;

// Compares byte by byte after tolower, so only letters the current C locale folds match across
// case; strings of different lengths never match.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A missing or unreadable file reads as empty, which locked treats as an empty table; a read error
// part way keeps the bytes read so far.
std::string readAll(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string bytes;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
}

// Loops because write may take fewer bytes than asked; after a short write or a failed close the
// temporary file is removed and the old table stays.
bool writeAll(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path temporary = path.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    const bool written = ::close(fd) == 0 && done == bytes.size();
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::string formatTable(const std::vector<NameTable::Entry>& entries) {
    std::string bytes;
    char head[32];
    for (const NameTable::Entry& e : entries) {
        // Each line is four upper-case hex digits, the reference count in decimal and the text,
        // for example "C001 3 name".
        std::snprintf(head, sizeof head, "%04X %u ", e.id, e.count);
        bytes += head + e.text + "\n";
    }
    return bytes;
}

std::optional<NameTable::Entry> parseLine(const std::string& line) {
    // The shortest line that can pass is "XXXX C T": four id digits, a blank, one count digit, a
    // blank and one text byte, 8 bytes in all.
    if (line.size() < 8 || line[4] != ' ')
        return std::nullopt;
    const std::size_t blank = line.find(' ', 5);
    // A blank at position 5 would mean an empty count.
    if (blank == std::string::npos || blank == 5)
        return std::nullopt;
    NameTable::Entry entry;
    std::uint32_t id = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = line[static_cast<std::size_t>(i)];
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        id = id * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                      ? c - '0'
                                                      : (std::toupper(c) - 'A' + 10));
    }
    std::uint64_t count = 0;
    for (std::size_t i = 5; i < blank; ++i) {
        // Testing before multiplying keeps count within 32 bits: the largest value that reaches
        // the multiply is 0xFFFFFFF, giving at most 2684354559 after it.
        if (!std::isdigit(static_cast<unsigned char>(line[i])) || count > 0xFFFFFFF)
            return std::nullopt;
        count = count * 10 + static_cast<std::uint64_t>(line[i] - '0');
    }
    entry.text = line.substr(blank + 1);
    // A zero count or an id below 0xC000 drops the line; four hex digits cannot exceed 0xFFFF.
    if (id < kFirstId || count == 0 || !isValidName(entry.text))
        return std::nullopt;
    entry.id = static_cast<std::uint16_t>(id);
    entry.count = static_cast<std::uint32_t>(count);
    return entry;
}

} // namespace

bool isValidName(const std::string& text) {
    return !text.empty() && text.size() <= 255 && std::none_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

std::vector<NameTable::Entry> parseTable(const std::string& bytes) {
    std::vector<NameTable::Entry> entries;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) {
        const auto entry = parseLine(line);
        // When two lines share a number, the first one wins and the later ones are dropped.
        const bool taken = entry && std::any_of(entries.begin(), entries.end(),
                                                [&](const NameTable::Entry& e) { return e.id == entry->id; });
        if (entry && !taken)
            entries.push_back(*entry);
    }
    return entries;
}

NameTable::NameTable(std::filesystem::path folder, std::string table)
    : folder_(std::move(folder)), table_(std::move(table)) {}

template <typename Change> bool NameTable::locked(Change change) const {
    const std::filesystem::path lockPath = folder_ / (table_ + ".lock");
    // The lock lives in its own file, so renaming a new table over the old one does not change the
    // file all processes lock on.
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        return false;
    // If flock fails, nothing is read and false is returned.
    bool done = false;
    if (::flock(lock, LOCK_EX) == 0) {
        std::vector<Entry> entries = parseTable(readAll(folder_ / table_));
        bool changed = false;
        // change returns false when it cannot finish, such as when the table is full; nothing is
        // then written and locked returns false.
        done = change(entries, changed);
        if (done && changed)
            done = writeAll(folder_ / table_, formatTable(entries));
    }
    ::close(lock); // also releases the lock
    return done;
}

std::uint16_t NameTable::add(const std::string& text, bool counted) {
    if (!isValidName(text))
        return 0;
    std::uint16_t id = 0;
    locked([&](std::vector<Entry>& entries, bool& changed) {
        for (Entry& e : entries) {
            if (sameIgnoringCase(e.text, text)) {
                // A lookup that is not counted leaves changed false, so the file is not rewritten.
                e.count += counted ? 1 : 0;
                changed = counted;
                id = e.id;
                return true;
            }
        }
        // Scans upward for the first number no entry holds, so numbers freed by release are reused
        // lowest first; with all 16384 numbers taken the callback fails and add returns 0.
        for (std::uint32_t candidate = kFirstId; candidate <= kLastId; ++candidate) {
            if (std::none_of(entries.begin(), entries.end(),
                             [&](const Entry& e) { return e.id == candidate; })) {
                entries.push_back({static_cast<std::uint16_t>(candidate), 1, text});
                changed = true;
                id = static_cast<std::uint16_t>(candidate);
                return true;
            }
        }
        return false;
    });
    return id;
}

std::optional<std::string> NameTable::text(std::uint16_t id) const {
    std::optional<std::string> found;
    // The changed flag is ignored, so a lookup never rewrites the file.
    locked([&](std::vector<Entry>& entries, bool&) {
        for (const Entry& e : entries)
            if (e.id == id)
                found = e.text;
        return true;
    });
    return found;
}

void NameTable::release(std::uint16_t id) {
    locked([&](std::vector<Entry>& entries, bool& changed) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->id != id)
                continue;
            // The entry is erased when its count reaches zero; an id with no entry leaves changed
            // false and the file as it was.
            if (--it->count == 0)
                entries.erase(it);
            changed = true;
            break;
        }
        return true;
    });
}

} // namespace fs9
