#pragma once

#include <string>
#include <vector>

namespace varnock {

// The textures a VTP file uses, in the order the lines first use them. Cell blocks refer to a
// texture by its place in this list, so a texture number is listed once however many lines use
// it.
class VtpTextureList {
public:
    // The index of a texture number, appending it when it is new.
    int indexOf(int texture);

    const std::vector<int>& textures() const { return textures_; }

private:
    std::vector<int> textures_;
};

// The closing part of the file: the texture list header, its index and one name record per
// texture, ending with the file's end label.
std::string vtpTexturePart(const VtpTextureList& list);

} // namespace varnock
