include TDFHeaders.inc
include TDFMacros.inc

BGLHeader  48, 44, 2,-2, TerrainHeaderStart, VTPHeader
VTPHeader label word
VTPFileHeader  256, VTPIndexStart, TextureStart, VTPEnd

VTPStart label word
datamark_v0 label word


VTPDataArea 1, 1, 0, 0
VTPLayer 5, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  12, 1, 0
VTPWidePoint  5301, 1,  5506, 0
VTPWidePointWidth 1
VTPWidePoint  5302, 1,  5507, 0
VTPWidePointWidth  40
VTPWidePoint  5201, 1,  5406, 0
VTPWidePointWidth  40
VTPWidePoint  5201, 0,  5251, 0
VTPWidePoint  5301, 0,  5201, 0
VTPWidePoint  5406, 0,  5201, 0
VTPWidePoint  5506, 0,  5301, 0
VTPWidePoint  5506, 0,  5406, 0
VTPWidePoint  5406, 0,  5506, 0
VTPWidePoint  5301, 0,  5506, 0
VTPWidePoint  5202, 0,  5407, 0
VTPWidePoint  5201, 1,  5406, 0
VTPWidePointWidth 0



VTPDataArea 1, 1, 0, 0
VTPLayer 5, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  8, 1, 0
VTPWidePoint  4181, 1,  4946, 0
VTPWidePointWidth 1
VTPWidePoint  4182, 1,  4947, 0
VTPWidePointWidth  40
VTPWidePoint  4231, 1,  4946, 0
VTPWidePointWidth  40
VTPWidePoint  4231, 0,  4996, 0
VTPWidePoint  4181, 0,  4996, 0
VTPWidePoint  4181, 0,  4946, 0
VTPWidePoint  4230, 0,  4946, 0
VTPWidePoint  4231, 1,  4946, 0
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
VTPTextureName "1062"
VTPTextureType 2, 0, 0, 4

texturemark_1 label word
TextureDataEnd label word

VTPEnd label word
