#pragma once

#include "viewer/simlink/link_timing.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tarnbrook {

class SharedSection;

// Why a FSUIPC or FDSConnection call failed.
enum class LinkError : int {
    None = 0,
    NoWindow = 1,        // no window of the class or title
    NoMessage = 2,       // the message could not be registered
    AlreadyOpen = 4,     // a second open while open
    NotOpen = 5,         // a request or process without an open link
    NoAtom = 6,          // the section's atom could not be added
    NoSection = 7,       // the section could not be created, or it exists already
    NotMapped = 8,       // the section could not be mapped
    RequestTooLarge = 9, // the request would pass the end of the usable section
    CallFailed = 10,     // no answer, an answer other than 1, or an answer that cannot be walked
};

// The names one of the two section links goes by.
struct SectionLinkNames {
    std::string windowClass;
    std::string windowTitle; // looked for when no window of the class exists; empty: not
    std::string message;
    std::string objectPrefix; // of the atom and section, followed by ":%X:%X"
};

const SectionLinkNames& fsuipcNames();
const SectionLinkNames& fdsConnectionNames();

// A read queued in the section: where it reads, how much, and where its answer goes.
struct QueuedRead {
    std::uint32_t offset;
    std::uint32_t size;
    void* destination;
};

// Walks the list the simulator answered in `section` and copies each read's data to its
// destination. True only when every record lies inside the section, every read came back where
// and as large as it was asked, the list ends, and no read is left without its answer.
bool copyAnsweredReads(std::span<const std::uint8_t> section, const std::vector<QueuedRead>& reads);

// The client of FSUIPC and FDSConnection: requests are queued in a 32768-byte shared section
// named by an atom, then one message asks the simulator to serve the list, and the values read
// are copied out to their destinations. Every failure leaves its code in error().
class SectionClient {
public:
    explicit SectionClient(SectionLinkNames names, LinkTiming timing = {});
    ~SectionClient();
    SectionClient(const SectionClient&) = delete;
    SectionClient& operator=(const SectionClient&) = delete;

    bool open();
    // Queues a read of size bytes at offset; destination receives them when process succeeds.
    bool read(std::uint32_t offset, std::uint32_t size, void* destination);
    bool write(std::uint32_t offset, std::uint32_t size, const void* source);
    // Sends the queued list and copies the values read; the queue is empty afterwards either way.
    bool process();
    void close();

    bool isOpen() const { return section_ != nullptr; }
    LinkError error() const { return error_; }

private:
    bool fail(LinkError error);
    bool append(std::uint32_t kind, std::uint32_t offset, std::uint32_t size, std::size_t headSize,
                const void* source);
    bool sendList();

    SectionLinkNames names_;
    LinkTiming timing_;
    std::filesystem::path folder_;
    std::string window_;
    std::uint32_t message_ = 0;
    std::uint16_t atom_ = 0;
    std::unique_ptr<SharedSection> section_;
    std::size_t end_ = 0; // where the next request goes
    std::vector<QueuedRead> reads_;
    LinkError error_ = LinkError::None;
};

} // namespace tarnbrook
