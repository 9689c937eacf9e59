include TDFHeaders.inc
include TDFMacros.inc

BGLHeader  48, 44, 2,-2, TerrainHeaderStart, VTPHeader
VTPHeader label word
VTPFileHeader  256, VTPIndexStart, TextureStart, VTPEnd

VTPStart label word
datamark_v0 label word


VTPDataArea 1, 1, 0, 0
VTPLayer 9, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 1, 0 

VTPPolyMethod2 31, 1, 0
VTPPolyMethod2Ex  1

VTPWidePoint  4856, 1,  5201, 0
VTPWidePointWidth 1
VTPWidePoint  4857, 1,  5202, 0
VTPWidePointWidth  24
VTPWidePoint  4864, 1,  5201, 0
VTPWidePointWidth  24
VTPWidePoint  4872, 0,  5201, 0
VTPWidePoint  4880, 0,  5201, 0
VTPWidePoint  4888, 0,  5201, 0
VTPWidePoint  4896, 0,  5201, 0
VTPWidePoint  4904, 0,  5201, 0
VTPWidePoint  4912, 0,  5201, 0
VTPWidePoint  4920, 0,  5201, 0
VTPWidePoint  4928, 0,  5201, 0
VTPWidePoint  4936, 0,  5201, 0
VTPWidePoint  4944, 0,  5201, 0
VTPWidePoint  4952, 0,  5201, 0
VTPWidePoint  4960, 0,  5201, 0
VTPWidePoint  4968, 0,  5201, 0
VTPWidePoint  4976, 0,  5201, 0
VTPWidePoint  4984, 0,  5201, 0
VTPWidePoint  4992, 0,  5201, 0
VTPWidePoint  5000, 0,  5201, 0
VTPWidePoint  5008, 0,  5201, 0
VTPWidePoint  5016, 0,  5201, 0
VTPWidePoint  5024, 0,  5201, 0
VTPWidePoint  5032, 0,  5201, 0
VTPWidePoint  5040, 0,  5201, 0
VTPWidePoint  5048, 0,  5201, 0
VTPWidePoint  5056, 0,  5201, 0
VTPWidePoint  5064, 0,  5201, 0
VTPWidePoint  5072, 0,  5201, 0
VTPWidePoint  5080, 0,  5201, 0
VTPWidePoint  5087, 0,  5201, 0
VTPWidePoint  5088, 1,  5201, 0
VTPWidePointWidth 0



VTPDataArea 1, 1, 0, 0
VTPLayer 9, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  30, 1, 0
VTPWidePoint  5623, 1,  5916, 0
VTPWidePointWidth 1
VTPWidePoint  5624, 1,  5917, 0
VTPWidePointWidth  24
VTPWidePoint  5631, 1,  5916, 0
VTPWidePointWidth  24
VTPWidePoint  5639, 0,  5916, 0
VTPWidePoint  5647, 0,  5916, 0
VTPWidePoint  5655, 0,  5916, 0
VTPWidePoint  5663, 0,  5916, 0
VTPWidePoint  5671, 0,  5916, 0
VTPWidePoint  5679, 0,  5916, 0
VTPWidePoint  5687, 0,  5916, 0
VTPWidePoint  5695, 0,  5916, 0
VTPWidePoint  5703, 0,  5916, 0
VTPWidePoint  5711, 0,  5916, 0
VTPWidePoint  5719, 0,  5916, 0
VTPWidePoint  5727, 0,  5916, 0
VTPWidePoint  5735, 0,  5916, 0
VTPWidePoint  5743, 0,  5916, 0
VTPWidePoint  5751, 0,  5916, 0
VTPWidePoint  5759, 0,  5916, 0
VTPWidePoint  5767, 0,  5916, 0
VTPWidePoint  5775, 0,  5916, 0
VTPWidePoint  5783, 0,  5916, 0
VTPWidePoint  5791, 0,  5916, 0
VTPWidePoint  5799, 0,  5916, 0
VTPWidePoint  5807, 0,  5916, 0
VTPWidePoint  5815, 0,  5916, 0
VTPWidePoint  5823, 0,  5916, 0
VTPWidePoint  5831, 0,  5916, 0
VTPWidePoint  5838, 0,  5916, 0
VTPWidePoint  5839, 1,  5916, 0
VTPWidePointWidth 0

datamark_v1 label word

Cellv_384_125 EQU VTPCellID 0, 384, 125

VTPIndexStart label word
VTPIndexHeader  1, VTPIndexData, VTPStart
VTPIndexData label word
VTPIndexEntry Cellv_384_125, VTPStart, datamark_v0, datamark_v1


TextureStart label word

VTPTextureListHeader 1, TextureIndexStart, TextureDataStart, TextureDataEnd

TextureIndexStart label word

VTPTextureListEntry TextureDataStart, texturemark_0, texturemark_1
TextureDataStart label word

texturemark_0 label word
VTPTextureName "1158"
VTPTextureType 2, 0, 0, 4

texturemark_1 label word
TextureDataEnd label word

VTPEnd label word
