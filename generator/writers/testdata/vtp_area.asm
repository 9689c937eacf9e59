include TDFHeaders.inc
include TDFMacros.inc

BGLHeader  48, 44, 2,-2, TerrainHeaderStart, VTPHeader
VTPHeader label word
VTPFileHeader  256, VTPIndexStart, TextureStart, VTPEnd

VTPStart label word
datamark_v0 label word


VTPDataArea 1, 1, 0, 0
VTPLayer 2, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  10, 0, 0
VTPPointXY2  6141,  6141
VTPPointXY2  6181,  6131
VTPPointXY2  6221,  6141
VTPPointXY2  6261,  6131
VTPPointXY2  6301,  6141
VTPPointXY2  6321,  6221
VTPPointXY2  6301,  6321
VTPPointXY2  6221,  6341
VTPPointXY2  6141,  6321
VTPPointXY2  6131,  6221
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
VTPTextureName "1183"
VTPTextureType 2, 0, 0, 4

texturemark_1 label word
TextureDataEnd label word

VTPEnd label word
