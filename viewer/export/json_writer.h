#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tarnbrook {

// A small streaming JSON writer: objects, arrays, strings, integers and numbers with a fixed
// count of decimals. It places the commas itself; the caller keeps the nesting right. Strings are
// written as valid UTF-8 whatever they hold: names from old files may be Latin-1, so a byte that
// does not start a valid UTF-8 sequence is taken as the Latin-1 character of that value.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The name of the next member of the open object.
    JsonWriter& key(std::string_view name);
    JsonWriter& string(std::string_view text);
    JsonWriter& integer(std::int64_t value);
    // A finite number with `decimals` digits after the point; NaN and infinities, which JSON
    // cannot hold, become null.
    JsonWriter& number(double value, int decimals);
    // A line break between values, to keep large files readable line by line.
    JsonWriter& newline();

private:
    void beforeValue();

    std::ostream& out_;
    std::vector<bool> first_; // per open object or array: no member written yet
    bool afterKey_ = false;
};

// The JSON text of a string, quotes included.
std::string jsonString(std::string_view text);

} // namespace tarnbrook
