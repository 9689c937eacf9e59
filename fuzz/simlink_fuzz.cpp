// Feeds the simulator link what the simulator side writes back: the first byte chooses an
// FSConnect answer text (even) or an answered request list in the shared section (odd). For the
// list, a few reads are queued (their count, offsets and sizes from the next bytes) and the rest
// of the input is the section. A crash or a sanitizer report (a copy outside a destination or the
// section) is a finding.

#include "viewer/simlink/fs_connect.h"
#include "viewer/simlink/section_client.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0) {
        tarnbrook::fsConnectAnswerValue(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
        return 0;
    }
    std::size_t at = 1;
    const int count = at < size ? data[at++] % 4 : 0;
    std::vector<std::vector<std::uint8_t>> destinations;
    std::vector<tarnbrook::QueuedRead> reads;
    for (int k = 0; k < count && at + 2 <= size; ++k, at += 2) {
        destinations.emplace_back(1 + data[at + 1] % 16, 0xEE);
        reads.push_back({data[at], static_cast<std::uint32_t>(destinations.back().size()), nullptr});
    }
    for (std::size_t k = 0; k < reads.size(); ++k)
        reads[k].destination = destinations[k].data();
    // Each destination is exactly as large as its read, so a copy past it is a sanitizer report.
    const std::vector<std::uint8_t> section(data + at, data + size);
    tarnbrook::copyAnsweredReads(section, reads);
    return 0;
}
