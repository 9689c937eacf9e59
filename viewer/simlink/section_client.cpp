/*
 * Talks to the FSUIPC and FDSConnection programs through a shared section. open finds the window,
 * registers the message, adds an atom naming a fresh section and creates that section. read and
 * write then append request records to the section. process ends the list with a zero kind, sends
 * the atom in one message and walks the answered list with copyAnsweredReads to fill each read's
 * destination. close deletes the atom and drops the section. Requests and process need a
 * successful open first.
 */
#include "viewer/simlink/section_client.h"

#include "viewer/simlink/link_folder.h"
#include "viewer/simlink/link_window.h"
#include "viewer/simlink/little_endian.h"
#include "viewer/simlink/name_tables.h"
#include "viewer/simlink/shared_section.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>
#include <unistd.h>

namespace tarnbrook {

namespace {

constexpr std::size_t kSectionSize = 32768;
// Requests stay below this, leaving the rest of the section for the end mark.
constexpr std::size_t kRequestLimit = 0x7F00;

// Record kinds as they are written into the section; kServed is the only answer that counts as
// success.
constexpr std::uint32_t kRead = 1;
constexpr std::uint32_t kWrite = 2;
constexpr std::uint64_t kServed = 1;

// Makes each open's atom and section name unique within the process.
std::uint32_t openCounter = 0;

// Where a record of the answered list keeps its data: the head's size and the data's length.
// Only reads carry data back; the other kinds are stepped over.
struct RecordShape {
    std::size_t head = 0;
    bool lengthInHead = false; // the length is the head's third field
    std::size_t fixedLength = 0;
};

// Head size and where the data length comes from, for each kind found in the answer. Any other
// kind, including the zero written by process, ends the list.
std::optional<RecordShape> shapeOf(std::uint32_t kind) {
    switch (kind) {
    case 1:
    case 3:
        return RecordShape{16, true, 0};
    case 2:
    case 4:
        return RecordShape{12, true, 0};
    case 5:
        return RecordShape{12, false, 8};
    case 6:
        return RecordShape{16, false, 0};
    case 7:
        return RecordShape{16, true, 0};
    default:
        return std::nullopt; // the end of the list
    }
}

} // namespace

bool copyAnsweredReads(std::span<const std::uint8_t> bytes, const std::vector<QueuedRead>& reads) {
    // The simulator wrote into the section: nothing in it is trusted, so every record must lie
    // inside it and every read must come back where it was asked, with the size asked.
    std::vector<bool> filled(reads.size(), false);
    std::size_t at = 0;
    // At least four bytes are needed to read the next record's kind.
    while (at + 4 <= bytes.size()) {
        const auto kind = static_cast<std::uint32_t>(loadLittle(bytes.data() + at, 4));
        const auto shape = shapeOf(kind);
        // A proper end succeeds only if every queued read was answered. With two reads queued and
        // only token 0 back, the result is false.
        if (!shape)
            return std::find(filled.begin(), filled.end(), false) == filled.end();
        // The bounds are written as subtractions from what is left, so a huge length cannot wrap
        // the sum; at never passes the section's size here.
        if (shape->head > bytes.size() - at)
            return false;
        const std::uint8_t* head = bytes.data() + at;
        const std::size_t length = shape->lengthInHead ? loadLittle(head + 8, 4) : shape->fixedLength;
        if (length > bytes.size() - at - shape->head)
            return false;
        if (kind == kRead) {
            // The token is the read's index in reads, written by append when the read was queued.
            const auto token = loadLittle(head + 12, 4);
            if (token >= reads.size() || reads[token].size != length ||
                reads[token].offset != loadLittle(head + 4, 4))
                return false;
            std::memcpy(reads[token].destination, head + shape->head, length);
            filled[token] = true;
        }
        // A 4-byte read, for example, takes 16 + 4 = 20 bytes, so the next record starts 20 bytes
        // on.
        at += shape->head + length;
    }
    return false; // ran off the end of the section without an end
}


const SectionLinkNames& fsuipcNames() {
    // An empty title means no title search.
    static const SectionLinkNames names{"FSUIPC", "", "FSUIPC:Process", "FSUIPC:Process"};
    return names;
}

const SectionLinkNames& fdsConnectionNames() {
    static const SectionLinkNames names{"FDSConnection", "FDSWideConnectionClient", "FDSConnection:Call",
                                        "FDSConnection:Call"};
    return names;
}

SectionClient::SectionClient(SectionLinkNames names, LinkTiming timing)
    : names_(std::move(names)), timing_(timing) {}

SectionClient::~SectionClient() {
    close();
}

// Returns false so callers can write return fail(...).
bool SectionClient::fail(LinkError error) {
    error_ = error;
    return false;
}

bool SectionClient::open() {
    if (isOpen())
        return fail(LinkError::AlreadyOpen);
    const auto folder = linkFolder();
    std::optional<std::string> window;
    if (folder) {
        // The class is looked for first and the title only when the class is not found.
        window = findWindow(*folder, names_.windowClass);
        if (!window && !names_.windowTitle.empty())
            window = findWindow(*folder, std::nullopt, names_.windowTitle);
    }
    if (!window)
        return fail(LinkError::NoWindow);
    const std::uint32_t message = registerWindowMessage(*folder, names_.message);
    if (message == 0)
        return fail(LinkError::NoMessage);

    // The counter is raised before use, so a process's first open ends in ":PID:1", with PID in
    // hexadecimal.
    char name[96];
    std::snprintf(name, sizeof name, "%s:%X:%X", names_.objectPrefix.c_str(),
                  static_cast<unsigned>(::getpid()), ++openCounter);
    // The atom carries the section's name for the simulator.
    const std::uint16_t atom = globalAddAtom(*folder, name);
    if (atom == 0)
        return fail(LinkError::NoAtom);
    SharedSection::Status status = SharedSection::Status::NotCreated;
    section_ = SharedSection::create(*folder, name, kSectionSize, status);
    // The atom is released when the section cannot be made, so a failed open leaves nothing
    // behind.
    if (!section_) {
        globalDeleteAtom(*folder, atom);
        return fail(status == SharedSection::Status::NotMapped ? LinkError::NotMapped : LinkError::NoSection);
    }
    // The link's state is set only after every step has succeeded; a failed open leaves isOpen
    // false.
    folder_ = *folder;
    window_ = *window;
    message_ = message;
    atom_ = atom;
    end_ = 0;
    reads_.clear();
    error_ = LinkError::None;
    return true;
}

bool SectionClient::append(std::uint32_t kind, std::uint32_t offset, std::uint32_t size, std::size_t headSize,
                           const void* source) {
    if (!isOpen())
        return fail(LinkError::NotOpen);
    // The end mark must still fit after the last request. With an empty queue, a read of 0x7EF0
    // bytes needs 16 + 0x7EF0 = 0x7F00 and is taken; one byte more is refused.
    if (end_ + headSize + size > kRequestLimit)
        return fail(LinkError::RequestTooLarge);
    std::uint8_t* at = section_->bytes().data() + end_;
    storeLittle(at, 4, kind);
    storeLittle(at + 4, 4, offset);
    storeLittle(at + 8, 4, size);
    // Equal to the index the read gets in reads_, since read pushes it right after this append.
    if (kind == kRead)
        storeLittle(at + 12, 4, reads_.size()); // the token the answer is matched by
    // Reads pass no source, so their data area is zeroed; writes copy their bytes.
    if (source)
        std::memcpy(at + headSize, source, size);
    else
        std::memset(at + headSize, 0, size);
    end_ += headSize + size;
    return true;
}

bool SectionClient::read(std::uint32_t offset, std::uint32_t size, void* destination) {
    // A 16-byte head: kind, offset, size and token, as shapeOf expects for kind 1.
    if (!append(kRead, offset, size, 16, nullptr))
        return false;
    reads_.push_back({offset, size, destination});
    return true;
}

bool SectionClient::write(std::uint32_t offset, std::uint32_t size, const void* source) {
    // A 12-byte head with no token, matching shapeOf's shape for kind 2.
    return append(kWrite, offset, size, 12, source);
}

bool SectionClient::sendList() {
    // Only a missing answer is retried. The first answer ends the tries, and it succeeds only if
    // it equals kServed.
    for (int attempt = 0; attempt < timing_.tries; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(timing_.pauseMs));
        // wParam carries the section's atom; lParam is 0.
        const auto answer = sendMessageTimeout(folder_, window_, message_, atom_, 0, timing_.sendTimeoutMs);
        if (answer)
            return *answer == static_cast<std::int64_t>(kServed);
    }
    return false;
}

bool SectionClient::process() {
    if (!isOpen())
        return fail(LinkError::NotOpen);
    // A zero kind marks the list's end.
    storeLittle(section_->bytes().data() + end_, 4, 0);
    // The answers are walked only when the simulator said it served the list.
    const bool done = sendList() && copyAnsweredReads(section_->bytes(), reads_);
    end_ = 0;
    reads_.clear();
    // The queue is already emptied, so a failed process needs no cleanup before the next request.
    return done || fail(LinkError::CallFailed);
}

void SectionClient::close() {
    if (!isOpen())
        return;
    // The atom and section are released. folder_ and message_ keep their values, but open sets
    // them again.
    globalDeleteAtom(folder_, atom_);
    section_.reset();
    atom_ = 0;
    window_.clear();
}

} // namespace tarnbrook
