/*
 * Checks 8-bit BMP textures without converting them. checkTextureFolder lists the folder's .bmp
 * files in name order, reads each and hands its bytes to checkTexture, which reads the headers at
 * fixed offsets through ByteSource and gives the size or the reason for refusal. A file that
 * cannot be read becomes its own refused finding instead of ending the scan.
 * parseImagetoolArguments yields the folder to check.
 */
#include "standins/imagetool/texture_check.h"

#include "standins/tmf/file_io.h"
#include "standins/tmf/le_bytes.h"
#include "standins/tmf/native_path.h"
#include "standins/tmf/tool_error.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace tmf {

namespace fs = std::filesystem;

namespace {

// Widths and row counts from 1 to this are accepted.
constexpr std::int64_t kLargestSide = 4096;

TextureFinding refused(const std::string& name, const std::string& why) {
    return {name, false, why};
}

bool endsWithBmp(const std::string& name) {
    if (name.size() < 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    // tolower gets each byte as unsigned char, as it requires for bytes above 127.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".bmp";
}

} // namespace

TextureFinding checkTexture(const std::string& name, std::span<const std::uint8_t> bytes) {
    const ByteSource in(bytes);
    // Read before the signature check; once the 4 bytes at 30 are present, every header field at
    // 10 to 29 is too, so the dereferences below stay in the file. A 3-byte file fails here as
    // "not a BMP file".
    const auto bits = in.u16(28);
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M' || !in.u32(30))
        return refused(name, "not a BMP file");
    const auto pixels = *in.u32(10);
    const auto info = *in.u32(14);
    // Signed, because a negative height stands for rows stored top-down; its sign is dropped into
    // rows below.
    const auto width = static_cast<std::int32_t>(*in.u32(18));
    const auto height = static_cast<std::int32_t>(*in.u32(22));
    if (info < 40)
        return refused(name, "an old-style BMP header of " + std::to_string(info) + " bytes");
    if (*bits != 8)
        return refused(name, std::to_string(*bits) + "-bit pixels, 8-bit expected");
    if (*in.u32(30) != 0)
        return refused(name, "compressed pixels, uncompressed expected");
    // Taken in 64 bits so even the most negative 32-bit height has an absolute value.
    const std::int64_t rows = std::abs(static_cast<std::int64_t>(height));
    if (width < 1 || width > kLargestSide || rows < 1 || rows > kLargestSide)
        return refused(name, "a size of " + std::to_string(width) + " x " + std::to_string(height));
    // Each row is padded to 4 bytes: a width of 255 gives a stride of 256.
    const std::int64_t stride = (width + 3) / 4 * 4;
    // Refused unless stride x rows bytes lie in the file from the pixel offset on; one byte short
    // is enough.
    if (!in.span(pixels, static_cast<std::uint64_t>(stride * rows)))
        return refused(name, "pixel rows missing (the file is cut short)");
    return {name, true, std::to_string(width) + " x " + std::to_string(rows) + ", 8-bit"};
}

std::vector<TextureFinding> checkTextureFolder(const fs::path& folder) {
    std::error_code error;
    std::vector<std::string> names;
    // The error_code form ends the loop on the first failure instead of throwing; a missing folder
    // fails at construction.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Directories and other non-regular entries are skipped even when their name ends in
        // ".bmp".
        if (endsWithBmp(name) && it->is_regular_file())
            names.push_back(name);
    }
    if (error)
        throw ToolError(folder.string() + ": cannot read the folder: " + error.message());
    // Byte-wise order, so upper-case names sort before lower-case ones.
    std::sort(names.begin(), names.end());
    std::vector<TextureFinding> findings;
    for (const std::string& name : names) {
        try {
            // readFile failures are kept as that file's finding, with the ToolError text as the
            // reason.
            findings.push_back(checkTexture(name, readFile(folder / name)));
        } catch (const ToolError& e) {
            findings.push_back(refused(name, e.what()));
        }
    }
    return findings;
}

ImagetoolOptions parseImagetoolArguments(const std::vector<std::string>& args) {
    ImagetoolOptions options;
    bool haveFolder = false;
    for (const std::string& arg : args) {
        if (arg == "-nomip") {
            options.mipmaps = false;
        } else if (arg == "-bmp" || arg == "-nogui" || arg == "-batch") {
            // Bitmaps are what we read, there is no window, and every run is a batch.
        } else if (!arg.empty() && arg[0] == '-') {
            // Any other argument starting with "-", including a lone "-", is refused.
            throw ToolError("imagetool.exe: unknown option " + arg);
        } else if (haveFolder) {
            throw ToolError("imagetool.exe: more than one folder given (" + arg + ")");
        } else {
            // A relative folder is taken from the current folder.
            options.folder = nativePath(arg, ".");
            haveFolder = true;
        }
    }
    if (!haveFolder)
        throw ToolError("imagetool.exe: no folder given");
    return options;
}

} // namespace tmf
