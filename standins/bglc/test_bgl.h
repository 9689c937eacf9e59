/*
 * Helpers that write assembler source around caller-supplied record lines and read the assembled
 * bytes back for comparison. lwmSource and vtpSource each wrap the body in a complete file with a
 * single cell, CELLSTART_000000 to CELLEND_000000, and a one-entry index, so the body becomes
 * exactly that cell's block. readSection follows a chain of relative offsets from the word at 0x36
 * and copies the version, cell ids, blocks and, for VTP, the texture list into a Section.
 * assembleText runs the assembler on a string with an include lookup that never supplies a file.
 */
#pragma once

// Test helpers: builds whole LWM and VTP sources around a few record lines, and finds its way
// back through an assembled file the way the viewer's reader does (headers, index, blocks), so
// that a test compares exactly the bytes the reader will see.

#include "standins/bglc/assembler.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace bglc::test {

using Bytes = std::vector<std::uint8_t>;

// One section as readSection finds it; cellIds[i] and blocks[i] come from the same index entry,
// and for LWM the texture fields stay empty and 0.
struct Section {
    std::uint32_t version = 0;
    std::vector<std::uint32_t> cellIds;
    std::vector<Bytes> blocks;
    Bytes textureList;  // VTP: entries and name block, as the reader keeps them
    std::uint32_t textureCount = 0;
};


// A little-endian 32-bit read with a bounds check; the top byte is widened before its 24-bit shift
// because a promoted int could overflow there. Bytes 78 56 34 12 give 0x12345678.
inline std::uint32_t u32(const Bytes& b, std::size_t at)
{
    if (at + 4 > b.size())
        throw std::out_of_range("read past the end of the assembled file");
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// The version goes into LWMFileHeader; body lands between CELLSTART_000000 and CELLEND_000000, so
// the single index entry covers exactly its bytes.
inline std::string lwmSource(int version, const std::string& body)
{
    return "include TDFMacros.inc\ninclude TDFHeaders.inc\n"
           "_Water_\tEQU 0\n_Land_\tEQU 1\n_Flatten_\tEQU 2\n_Transparent_\tEQU 3\n"
           "BGLHeader\t47,45,9,7, LWMHeader, TerrainHeaderStart\nLWMHeader\tlabel word\n"
           "\tLWMFileHeader\t" + std::to_string(version) + ", LWMIndexStart, LWMStart, LWMEnd\n"
           "LWMStart\tlabel word\nCELLSTART_000000\tlabel word\n"
           "CellID_000000\tEQU LWMCellID 0, 0, _Transparent_, 400, 120\n" +
           body +
           "CELLEND_000000\tlabel word\n"
           "LWMIndexStart\tlabel word\n\tLWMIndexHeader\t1, LWMIndexData\nLWMIndexData\tlabel word\n"
           "\tLWMIndexEntry\tCellID_000000, LWMStart, CELLSTART_000000, CELLEND_000000\n"
           "LWMEnd\tlabel word\n";
}

// Each texture list entry names VTPTexName<k> and VTPTexName<k+1>, so a name runs from its label
// to the next one; for two textures the labels are VTPTexName0 to VTPTexName2 and the entries are
// (0,1) and (1,2). Texture strings are appended raw after their label.
inline std::string vtpSource(const std::vector<std::string>& textures, const std::string& body)
{
    std::string t = std::to_string(textures.size());
    std::string s = "include TDFHeaders.inc\ninclude TDFMacros.inc\n"
                    "_UseWidth_\tEQU 1\n_IsLine_\tEQU 1\n_IsFan_\tEQU 0\n_IsStrip_\tEQU 1\n"
                    "_Method1_\tEQU 0\n_Method2_\tEQU 1\n"
                    "BGLHeader\t47,45,9,7, TerrainHeaderStart, VTPHeader\nVTPHeader\tlabel word\n"
                    "\tVTPFileHeader\t256, VTPIndexStart, VTPTexStart, VTPEnd\nVTPTexStart\tlabel word\n"
                    "\tVTPTextureListHeader\t" + t + ",VTPTexListStart, VTPTexNameStart, VTPTexNameEnd\n"
                    "VTPTexListStart\tlabel word\n";
    for (std::size_t k = 0; k < textures.size(); ++k)
        s += "\tVTPTextureListEntry\tVTPTexNameStart, VTPTexName" + std::to_string(k) + ", VTPTexName" +
             std::to_string(k + 1) + "\n";
    s += "VTPTexNameStart\tlabel word\n";
    for (std::size_t k = 0; k < textures.size(); ++k)
        s += "VTPTexName" + std::to_string(k) + "\tlabel word\n" + textures[k];
    // The closing label VTPTexName<n> ends the last name; with no textures it is VTPTexName0 and
    // follows VTPTexNameStart at once.
    s += "VTPTexName" + t + "\tlabel word\nVTPTexNameEnd\tlabel word\nVTPDataStart\tlabel word\n"
         "CELLSTART_000000\tlabel word\nCellID_000000\tEQU VTPCellID 0, 400, 120\n" +
         body +
         "CELLEND_000000\tlabel word\n"
         "VTPIndexStart\tlabel word\n\tVTPIndexHeader\t1, VTPIndexData, VTPDataStart\nVTPIndexData\tlabel word\n"
         "\tVTPIndexEntry\tCellID_000000, VTPDataStart, CELLSTART_000000, CELLEND_000000\n"
         "VTPEnd\tlabel word\n";
    return s;
}

inline Section readSection(const Bytes& file, bool vtp)
{
    Section s;
    std::uint32_t terrain = u32(file, 0x36);
    std::uint32_t header = terrain + u32(file, terrain + (vtp ? 0x3C : 0x38));
    // A section header whose first word is not 20 ends the read here, so a misplaced header fails
    // the test at once.
    if (u32(file, header) != 20)
        throw std::runtime_error("section header size is not 20");
    s.version = u32(file, header + 4);
    std::uint32_t index = header + u32(file, header + 8);
    // Block starts are relative to a data origin that VTP keeps in its index header and LWM in its
    // section header at 0x0C.
    std::uint32_t data = vtp ? index + u32(file, index + 0x0C) : header + u32(file, header + 0x0C);
    std::uint32_t count = u32(file, index + 4);
    std::uint32_t entry = index + u32(file, index + 8);
    // Index entries are 12 bytes each: cell id, block start from the data origin, block size.
    for (std::uint32_t i = 0; i < count; ++i, entry += 12) {
        s.cellIds.push_back(u32(file, entry));
        std::uint32_t start = data + u32(file, entry + 4), size = u32(file, entry + 8);
        if (start + size > file.size())
            throw std::out_of_range("cell block past the end of the file");
        s.blocks.emplace_back(file.begin() + start, file.begin() + start + size);
    }
    if (vtp) {
        // For VTP the word at header + 0x0C locates the texture list rather than the data origin.
        std::uint32_t list = header + u32(file, header + 0x0C);
        s.textureCount = u32(file, list + 4);
        std::uint32_t entries = list + u32(file, list + 8), names = list + u32(file, list + 0x0C);
        std::uint32_t nameSize = u32(file, list + 0x10);
        // textureList holds the 8-byte entries followed by the name block in one buffer.
        s.textureList.assign(file.begin() + entries, file.begin() + entries + 8 * s.textureCount);
        s.textureList.insert(s.textureList.end(), file.begin() + names, file.begin() + names + nameSize);
    }
    return s;
}

inline AssemblyResult assembleText(const std::string& text)
{
    // Every source is assembled under the name test.bgs, and no include name resolves to contents.
    return assemble("test.bgs", text, [](const std::string&) { return std::nullopt; });
}

} // namespace bglc::test
