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

VTPPolyMethod2  7, 1, 0
VTPWidePoint  4856, 1,  5201, 0
VTPWidePointWidth 1
VTPWidePoint  4857, 1,  5202, 0
VTPWidePointWidth  24
VTPWidePoint  4864, 1,  5201, 0
VTPWidePointWidth  24
VTPWidePoint  4872, 0,  5201, 0
VTPWidePoint  4880, 0,  5201, 0
VTPWidePoint  4887, 0,  5201, 0
VTPWidePoint  4888, 1,  5201, 0
VTPWidePointWidth 0



VTPDataArea 1, 1, 0, 0
VTPLayer 9, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  6, 1, 0
VTPWidePoint  4920, 1,  5201, 0
VTPWidePointWidth 1
VTPWidePoint  4921, 1,  5202, 0
VTPWidePointWidth  24
VTPWidePoint  4928, 1,  5201, 0
VTPWidePointWidth  24
VTPWidePoint  4936, 0,  5201, 0
VTPWidePoint  4943, 0,  5201, 0
VTPWidePoint  4944, 1,  5201, 0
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
