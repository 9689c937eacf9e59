include TDFHeaders.inc
include TDFMacros.inc

BGLHeader  48, 44, 2,-2, TerrainHeaderStart, VTPHeader
VTPHeader label word
VTPFileHeader  256, VTPIndexStart, TextureStart, VTPEnd

VTPStart label word
datamark_v0 label word

;*******************  BRIDGE  *************************
VTPDataArea 1, 1, 2, 6
VTPLayer 7, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 1, 0

 VTPPolyMethod2 4, 1, 0
VTPWidePoint  4600, 1,  6475, 3
VTPWidePointWidth 32
VTPChildPoint 1, 0, 1, 0
VTPChildPoint  1022, 0,-1, 0
VTPChildPoint   1, 0, 1, 0


VTPDataArea 1, 1, 0, 0
VTPLayer 8, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  1, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  5, 1, 0
VTPWidePoint  4601, 1,  8006, 0
VTPWidePointWidth 1
VTPWidePoint  4602, 1,  8007, 0
VTPWidePointWidth  30
VTPWidePoint  4641, 1,  8006, 0
VTPWidePointWidth  30
VTPWidePoint  4680, 0,  8006, 0
VTPWidePoint  4681, 1,  8006, 0
VTPWidePointWidth 0

datamark_v1 label word

Cellv_384_125 EQU VTPCellID 0, 384, 125

VTPIndexStart label word
VTPIndexHeader  1, VTPIndexData, VTPStart
VTPIndexData label word
VTPIndexEntry Cellv_384_125, VTPStart, datamark_v0, datamark_v1


TextureStart label word

VTPTextureListHeader 2, TextureIndexStart, TextureDataStart, TextureDataEnd

TextureIndexStart label word

VTPTextureListEntry TextureDataStart, texturemark_0, texturemark_1
VTPTextureListEntry TextureDataStart, texturemark_1, texturemark_2
TextureDataStart label word

texturemark_0 label word
VTPTextureName "1211"
VTPTextureType 2, 0, 0, 4

texturemark_1 label word
VTPTextureName "1158"
VTPTextureType 2, 0, 0, 4

texturemark_2 label word
TextureDataEnd label word

VTPEnd label word
