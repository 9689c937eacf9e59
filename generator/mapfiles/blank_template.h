#pragma once

#include "generator/mapfiles/editor_image.h"

#include <filesystem>

namespace varnock {

inline constexpr const char* kBlankTemplateName = "blank.bmp";
inline constexpr const char* kBlankTemplateMissing = "************ File blank.bmp not found! *************";

// The header and palette of an 8-bit bitmap: the pixels start at this byte.
inline constexpr std::size_t kTemplateHeaderBytes = 1078;

// Makes the template bitmap (bitmaps\blank.bmp) the file image of the imported bitmap: its header
// and palette with the bitmap's width and height (and the sizes that follow from them) written
// in, and room for the pixels; its palette becomes the project palette. False, changing nothing,
// when the template is missing or shorter than a header and palette.
bool applyBlankTemplate(const std::filesystem::path& blank, EditorImage& image);

} // namespace varnock
