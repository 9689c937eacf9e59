#include "viewer/reader/navaid_reader.h"

#include "viewer/reader/byte_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace tarnbrook {

namespace {

constexpr std::uint16_t kVorItemId = 0x13;
constexpr std::uint16_t kNameItemId = 0x19;
constexpr std::size_t kRecordSize = 40;
constexpr std::size_t kNameHeadSize = 6;
constexpr std::size_t kMaxNameLength = 47;

double longitudeOf(std::uint32_t v) { return v * 4.470348358154297e-07 - 180.0; }
double latitudeOf(std::uint32_t v) { return 90.0 - v * 3.3527612686157227e-07; }

class NavaidReader {
public:
    explicit NavaidReader(const BglFile& file) : file_(file), budget_(file.size()) {}

    void readTable(std::uint32_t tableOffset, std::uint32_t sectionCount) {
        for (std::uint64_t i = 0; i < sectionCount; ++i) {
            std::array<std::uint8_t, 20> entry{};
            if (!read(tableOffset + i * 20, entry.data(), entry.size()))
                return;
            const std::uint32_t type = *u32At(entry, 0);
            if (type == kVorSectionType || type == kNdbSectionType)
                readSection(type, *u32At(entry, 0x08), *u32At(entry, 0x0C));
        }
    }

    std::vector<NavaidRecord> records;

private:
    // Reads bytes the file really holds and charges them against the budget.
    bool read(std::uint64_t pos, std::uint8_t* dst, std::size_t count) {
        if (count > budget_ || file_.readAt(pos, dst, count) != count)
            return false;
        budget_ -= count;
        return true;
    }

    void readSection(std::uint32_t type, std::uint32_t subsectionCount, std::uint32_t firstSubsection) {
        for (std::uint64_t j = 0; j < subsectionCount; ++j) {
            std::array<std::uint8_t, 16> head{};
            if (!read(static_cast<std::uint64_t>(firstSubsection) + j * 16, head.data(), head.size()))
                return;
            const std::uint32_t count = *u32At(head, 0x04);
            const std::uint32_t first = *u32At(head, 0x08);
            if (type == kNdbSectionType)
                readNdbs(first, count);
            else
                readVorItems(first, count);
        }
    }

    // The name subrecord at pos: true with the position after it, false when it is damaged.
    bool readName(std::uint64_t& pos, std::string* name) {
        std::array<std::uint8_t, kNameHeadSize> head{};
        if (!read(pos, head.data(), head.size()))
            return false;
        const std::uint32_t size = *u32At(head, 2);
        if (size < kNameHeadSize || size - kNameHeadSize > file_.available(pos + kNameHeadSize) ||
            size - kNameHeadSize > budget_)
            return false;
        const std::size_t length = size - kNameHeadSize;
        budget_ -= length;
        if (name) {
            std::array<char, kMaxNameLength> text{};
            const std::size_t kept = file_.readAt(pos + kNameHeadSize, text.data(), std::min(length, kMaxNameLength));
            *name = std::string(text.data(), strnlen(text.data(), kept));
        }
        pos += size;
        return true;
    }

    void readNdbs(std::uint64_t pos, std::uint32_t count) {
        for (std::uint32_t r = 0; r < count; ++r) {
            std::array<std::uint8_t, kRecordSize> rec{};
            if (!read(pos, rec.data(), rec.size()))
                return;
            NavaidRecord ndb;
            ndb.kind = kNdb;
            ndb.frequency = *u32At(rec, 0x08) * 0.001;
            ndb.longitude = longitudeOf(*u32At(rec, 0x0C));
            ndb.latitude = latitudeOf(*u32At(rec, 0x10));
            ndb.ident = unpackIdent(*u32At(rec, 0x20));
            records.push_back(ndb);
            pos += kRecordSize;
            if (!readName(pos, &records.back().name))
                return;
        }
    }

    // A VOR subsection counts items: records and name subrecords alike. A name belongs to the
    // VOR stored last in the same subsection.
    void readVorItems(std::uint64_t pos, std::uint32_t count) {
        std::size_t lastVor = SIZE_MAX;
        for (std::uint32_t item = 0; item < count; ++item) {
            const auto id = file_.u16At(pos);
            const auto size = file_.u32At(pos + 2);
            if (!id || !size)
                return;
            if (*id == kVorItemId) {
                std::array<std::uint8_t, kRecordSize> rec{};
                if (!read(pos, rec.data(), rec.size()))
                    return;
                if (rec[6] != 4) {
                    NavaidRecord vor;
                    vor.kind = kVor;
                    vor.longitude = longitudeOf(*u32At(rec, 0x08));
                    vor.latitude = latitudeOf(*u32At(rec, 0x0C));
                    vor.frequency = *u32At(rec, 0x14) * 0.000001;
                    vor.ident = unpackIdent(*u32At(rec, 0x20));
                    records.push_back(vor);
                    lastVor = records.size() - 1;
                }
                pos += kRecordSize;
            } else if (*id == kNameItemId) {
                if (!readName(pos, lastVor == SIZE_MAX ? nullptr : &records[lastVor].name))
                    return;
            } else {
                // An item smaller than its own head would never move the walk forward.
                if (*size < kNameHeadSize || *size > budget_)
                    return;
                budget_ -= *size;
                pos += *size;
            }
        }
    }

    const BglFile& file_;
    std::uint64_t budget_;
};

} // namespace

std::vector<NavaidRecord> readNavaids(const BglFile& file, std::uint32_t tableOffset, std::uint32_t sectionCount) {
    NavaidReader reader(file);
    reader.readTable(tableOffset, sectionCount);
    return std::move(reader.records);
}

std::string unpackIdent(std::uint32_t packed) {
    static constexpr char kDigits[] = " ?0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string ident(5, ' ');
    std::uint32_t v = packed >> 5;
    for (int position = 4; position >= 0; --position) {
        ident[static_cast<std::size_t>(position)] = kDigits[v % 38];
        v /= 38;
    }
    return ident;
}

} // namespace tarnbrook
