#pragma once

// Files for the viewer's tests, benchmarks and fuzz seeds: a scratch folder, whole files written
// and read back, and the comparison of a written text with its golden copy. Header only; the
// viewer itself never uses it.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tarnbrook::fixture {

inline void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A whole file as it is on disk, empty when it cannot be read.
inline std::string fileContents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    const std::string text = fileContents(path);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The difference between a text the viewer writes and its golden copy, empty when there is none.
// The viewer's text files end every line with CR LF; golden copies keep plain LF line ends, so
// they read and compare as any other source file. The text must end each line with CR LF, never
// with a lone CR or LF, and with CR LF read as LF equal the golden copy byte for byte.
inline std::string goldenDifference(const std::string& text, const std::filesystem::path& golden) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (crlf)
            ++i;
        else if (text[i] == '\r' || text[i] == '\n')
            return "a line of the text ends without CR LF before byte " + std::to_string(i);
        lines += crlf ? '\n' : text[i];
    }
    if (!std::filesystem::exists(golden))
        return "no golden copy " + golden.string();
    const std::string expected = fileContents(golden);
    if (lines == expected)
        return {};
    const auto [written, wanted] = std::mismatch(lines.cbegin(), lines.cend(), expected.cbegin(), expected.cend());
    const auto lineOf = [](const std::string& all, std::string::const_iterator at) {
        const auto begin = std::find(std::make_reverse_iterator(at), all.rend(), '\n').base();
        return std::string(begin, std::find(at, all.end(), '\n'));
    };
    return "differs from " + golden.string() + " at line " +
           std::to_string(1 + std::count(lines.cbegin(), written, '\n')) +
           "\n  written: " + lineOf(lines, written) + "\n  golden:  " + lineOf(expected, wanted);
}

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarnbrook-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    // Writes a file below the folder (creating sub-folders) and returns its path.
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        const std::filesystem::path file = std::filesystem::path(path_) / name;
        std::filesystem::create_directories(file.parent_path());
        writeFile(file.string(), bytes);
        return file.string();
    }

private:
    std::string path_;
};

} // namespace tarnbrook::fixture
