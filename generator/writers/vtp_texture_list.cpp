/*
 * Keeps the texture numbers a VTP file uses in first-use order and writes the file's closing
 * texture part from them. indexOf gives a texture's place and appends a new one, so places handed
 * out earlier never change while lines are written. vtpTexturePart then writes one index entry and
 * one name record per place, in the same order.
 */
#include "generator/writers/vtp_texture_list.h"

#include "generator/writers/vtp_text.h"

#include <algorithm>

namespace varnock {

int VtpTextureList::indexOf(int texture) {
    // A linear search, so a texture seen before gets back the place it first took.
    const auto found = std::find(textures_.begin(), textures_.end(), texture);
    if (found != textures_.end())
        return static_cast<int>(found - textures_.begin());
    // A new texture takes the next place: the first one seen gets 0, the second 1.
    textures_.push_back(texture);
    return static_cast<int>(textures_.size()) - 1;
}

std::string vtpTexturePart(const VtpTextureList& list) {
    const int count = static_cast<int>(list.textures().size());
    std::string out;
    appendLine(out, "TextureStart label word");
    appendLine(out);
    appendLine(out, "VTPTextureListHeader " + trimmedNum(count) +
                        ", TextureIndexStart, TextureDataStart, TextureDataEnd");
    appendLine(out);
    appendLine(out, "TextureIndexStart label word");
    appendLine(out);
    // Entry k spans texturemark_k to texturemark_k+1. So count entries need count + 1 marks, and
    // the extra mark written after the loop closes the last record. With no textures there are no
    // entries and only texturemark_0.
    for (int k = 0; k < count; ++k)
        appendLine(out, "VTPTextureListEntry TextureDataStart, texturemark_" + trimmedNum(k) +
                            ", texturemark_" + trimmedNum(k + 1));
    appendLine(out, "TextureDataStart label word");
    appendLine(out);
    for (int k = 0; k < count; ++k) {
        appendLine(out, "texturemark_" + trimmedNum(k) + " label word");
        appendLine(out,
                   "VTPTextureName \"" + trimmedNum(list.textures()[static_cast<std::size_t>(k)]) + "\"");
        // Every texture gets the same type record; only its name, the texture number, differs.
        appendLine(out, "VTPTextureType 2, 0, 0, 4");
        appendLine(out);
    }
    appendLine(out, "texturemark_" + trimmedNum(count) + " label word");
    appendLine(out, "TextureDataEnd label word");
    appendLine(out);
    appendLine(out, "VTPEnd label word");
    return out;
}

} // namespace varnock
