#pragma once

// Files for the generator's tests: the one scratch folder, and the comparison of a written text
// with its golden copy under generator/writers/testdata. Header only; the generator itself never
// uses it.

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace varnock::test {

// A whole file as it is on disk, empty when it cannot be read.
inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lines of a text printed by a batch run, line ends taken off.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "varnock-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::filesystem::filesystem_error("no scratch folder", pattern, std::error_code(errno, std::generic_category()));
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file below the folder (creating sub-folders) and returns its path.
    std::filesystem::path write(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path p = path_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    std::filesystem::path write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        return write(relative, std::string(bytes.begin(), bytes.end()));
    }

    std::string read(const std::string& relative) const { return fileText(path_ / relative); }

private:
    std::filesystem::path path_;
};

#ifdef VT_SOURCE_DIR
inline std::filesystem::path goldenPath(const std::string& name) {
    return std::filesystem::path(VT_SOURCE_DIR) / "generator/writers/testdata" / name;
}

// The difference between a text the generator writes and its golden copy, empty when there is
// none. The generator's source files end every line with CR LF; golden copies keep plain LF line
// ends, so they read and diff as any other source file. The text must end each line with CR LF,
// never with a lone CR or LF, and with CR LF read as LF equal the golden copy byte for byte. On a
// difference the written text is left beside the temporary files for a look.
inline std::string goldenDifference(const std::string& text, const std::string& name) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (crlf)
            ++i;
        else if (text[i] == '\r' || text[i] == '\n')
            return "a line of the text ends without CR LF before byte " + std::to_string(i);
        lines += crlf ? '\n' : text[i];
    }
    const std::filesystem::path golden = goldenPath(name);
    if (!std::filesystem::exists(golden))
        return "no golden copy " + golden.string();
    const std::string expected = fileText(golden);
    if (lines == expected)
        return {};
    const std::filesystem::path dump = std::filesystem::temp_directory_path() / ("actual-" + name);
    std::ofstream(dump, std::ios::binary) << lines;
    const auto [written, wanted] = std::mismatch(lines.cbegin(), lines.cend(), expected.cbegin(), expected.cend());
    const auto lineOf = [](const std::string& all, std::string::const_iterator at) {
        const auto begin = std::find(std::make_reverse_iterator(at), all.rend(), '\n').base();
        return std::string(begin, std::find(at, all.end(), '\n'));
    };
    return "differs from " + golden.string() + " at line " +
           std::to_string(1 + std::count(lines.cbegin(), written, '\n')) + "\n  written: " +
           lineOf(lines, written) + "\n  golden:  " + lineOf(expected, wanted) + "\n  (written text in " +
           dump.string() + ")";
}
#endif

} // namespace varnock::test
