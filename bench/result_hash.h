#pragma once

// A 64-bit FNV-1a hash of results, so that a benchmark shows in its output whether a faster
// build still produces the same bytes and the same store as the one before it.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace bench {

class ResultHash {
public:
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t k = 0; k < n; ++k) {
            h_ ^= p[k];
            h_ *= 1099511628211ULL;
        }
    }
    template <typename T> void value(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes(&v, sizeof v);
    }
    void text(std::string_view s) {
        value(s.size());
        bytes(s.data(), s.size());
    }
    // A whole file as it lies on disk; a missing file hashes differently from an empty one.
    void file(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        value(static_cast<bool>(in));
        std::vector<char> chunk(1 << 20);
        while (in) {
            in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            bytes(chunk.data(), static_cast<std::size_t>(in.gcount()));
        }
    }
    std::uint64_t get() const { return h_; }
    std::string hex() const {
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h_));
        return buf;
    }

private:
    std::uint64_t h_ = 14695981039346656037ULL;
};

} // namespace bench
