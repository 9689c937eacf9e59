/*
 * Collects VOR and NDB records through a BGL section table: readTable walks the table entries,
 * readSection walks the subsection headers of each VOR or NDB section, and readNdbs or
 * readVorItems appends each subsection's records to records. Every charged read draws on one byte
 * budget set to the file's size, so damaged counts and offsets cannot make the walk read more than
 * the file holds in all. A failed read ends only the loop it happens in; everything collected so
 * far is kept.
 */
#include "viewer/reader/navaid_reader.h"

#include "viewer/reader/bgl_record.h"
#include "viewer/reader/navaid_records.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace tarnbrook {

namespace {

constexpr std::uint16_t kVorItemId = 0x13;
constexpr std::uint16_t kNameItemId = 0x19;
// Longer names are cut to this many bytes.
constexpr std::size_t kMaxNameLength = 47;

class NavaidReader {
public:
    explicit NavaidReader(const BglFile& file) : file_(file), budget_(file.size()) {}

    void readTable(std::uint32_t tableOffset, std::uint32_t sectionCount) {
        // A 64-bit index keeps tableOffset + i * kSize from wrapping at 32 bits.
        for (std::uint64_t i = 0; i < sectionCount; ++i) {
            const auto entry = read<SectionTableEntry>(tableOffset + i * SectionTableEntry::kSize);
            if (!entry)
                return;
            // Entries of any other section type are passed over without reading their subsections.
            if (entry->type == kVorSectionType || entry->type == kNdbSectionType)
                readSection(entry->type, entry->subsectionCount, entry->firstSubsectionPos);
        }
    }

    std::vector<NavaidRecord> records;

private:
    // A record the file really holds, its bytes charged against the budget.
    template <typename Record>
    std::optional<Record> read(std::uint64_t pos) {
        // Checked before reading, so a failed read charges nothing, and once the budget is below a
        // record's size every later read of that record type fails and the walk winds down.
        if (Record::kSize > budget_)
            return std::nullopt;
        auto record = readRecordAt<Record>(file_, pos);
        if (record)
            budget_ -= Record::kSize;
        return record;
    }

    void readSection(std::uint32_t type, std::uint32_t subsectionCount, std::uint32_t firstSubsection) {
        for (std::uint64_t j = 0; j < subsectionCount; ++j) {
            const auto head = read<SubsectionHeader>(firstSubsection + j * SubsectionHeader::kSize);
            if (!head)
                return;
            if (type == kNdbSectionType)
                readNdbs(head->firstRecordPos, head->recordCount);
            else
                readVorItems(head->firstRecordPos, head->recordCount);
        }
    }

    // The name subrecord at pos: true with the position after it, false when it is damaged.
    bool readName(std::uint64_t& pos, std::string* name) {
        const auto head = read<ItemHead>(pos);
        if (!head)
            return false;
        const std::uint64_t textPos = pos + ItemHead::kSize;
        // Rejects a size below its own head, which would wrap the subtraction, text the file does
        // not hold from textPos, and text beyond the budget.
        if (head->size < ItemHead::kSize || head->size - ItemHead::kSize > file_.available(textPos) ||
            head->size - ItemHead::kSize > budget_)
            return false;
        // The whole length is charged although at most 47 bytes are copied.
        const std::size_t length = head->size - ItemHead::kSize;
        budget_ -= length;
        if (name) {
            std::array<char, kMaxNameLength> text{};
            // strnlen stops at the first zero byte within the kept bytes, so padding is dropped
            // and a name without one keeps all kept bytes.
            const std::size_t kept = file_.readAt(textPos, text.data(), std::min(length, kMaxNameLength));
            *name = std::string(text.data(), strnlen(text.data(), kept));
        }
        // The position moves by the declared size, which includes the head.
        pos += head->size;
        return true;
    }

    void readNdbs(std::uint64_t pos, std::uint32_t count) {
        for (std::uint32_t r = 0; r < count; ++r) {
            const auto rec = read<NdbRecord>(pos);
            if (!rec)
                return;
            NavaidRecord ndb;
            ndb.kind = kNdb;
            // Scaled by 0.001, so 375000 becomes 375.
            ndb.frequency = rec->frequencyHz * 0.001;
            ndb.longitude = rec->longitudeDegrees;
            ndb.latitude = rec->latitudeDegrees;
            ndb.ident = unpackIdent(rec->packedIdent);
            // The record is stored before its name is read, so the name goes straight into it; a
            // damaged name keeps the NDB but ends the subsection.
            records.push_back(ndb);
            pos += NdbRecord::kSize;
            if (!readName(pos, &records.back().name))
                return;
        }
    }

    // A VOR subsection counts items: records and name subrecords alike. A name belongs to the
    // VOR stored last in the same subsection.
    void readVorItems(std::uint64_t pos, std::uint32_t count) {
        // SIZE_MAX stands for no VOR stored yet: a name before any VOR is read and charged but
        // kept nowhere.
        std::size_t lastVor = SIZE_MAX;
        for (std::uint32_t item = 0; item < count; ++item) {
            // Only looked at, so not charged: the item itself is read next.
            const auto head = readRecordAt<ItemHead>(file_, pos);
            if (!head)
                return;
            if (head->id == kVorItemId) {
                const auto rec = read<VorRecord>(pos);
                if (!rec)
                    return;
                // A type 4 record is skipped but still moves the position, and lastVor keeps
                // pointing at the VOR stored before it.
                if (rec->type != 4) {
                    NavaidRecord vor;
                    vor.kind = kVor;
                    vor.longitude = rec->longitudeDegrees;
                    vor.latitude = rec->latitudeDegrees;
                    // Scaled by 0.000001, so 113900000 becomes 113.9.
                    vor.frequency = rec->frequencyHz * 0.000001;
                    vor.ident = unpackIdent(rec->packedIdent);
                    records.push_back(vor);
                    lastVor = records.size() - 1;
                }
                // A VOR item moves by the fixed record size, not by its head's size.
                pos += VorRecord::kSize;
            } else if (head->id == kNameItemId) {
                if (!readName(pos, lastVor == SIZE_MAX ? nullptr : &records[lastVor].name))
                    return;
            } else {
                // An item smaller than its own head would never move the walk forward.
                if (head->size < ItemHead::kSize || head->size > budget_)
                    return;
                budget_ -= head->size;
                pos += head->size;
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
    // The records are moved out, since the reader ends with this call.
    return std::move(reader.records);
}

std::string unpackIdent(std::uint32_t packed) {
    static constexpr char kDigits[] = " ?0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string ident(5, ' ');
    // The low five bits are dropped and the rest read as five base-38 digits, the lowest landing
    // in the last character; a value of 2 after the shift gives four spaces then "0".
    std::uint32_t v = packed >> 5;
    for (int position = 4; position >= 0; --position) {
        ident[static_cast<std::size_t>(position)] = kDigits[v % 38];
        v /= 38;
    }
    return ident;
}

} // namespace tarnbrook
