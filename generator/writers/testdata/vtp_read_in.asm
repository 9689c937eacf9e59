include TDFHeaders.inc
include TDFMacros.inc

BGLHeader  47, 43, 2,-2, TerrainHeaderStart, VTPHeader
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
VTPWidePoint  7411, 1,  4142, 0
VTPWidePointWidth 1
VTPWidePoint  7412, 1,  4143, 0
VTPWidePointWidth  24
VTPWidePoint  7434, 1,  4142, 0
VTPWidePointWidth  24
VTPWidePoint  7457, 0,  4142, 0
VTPWidePoint  7481, 0,  4142, 0
VTPWidePoint  7503, 0,  4142, 0
VTPWidePoint  7504, 1,  4142, 0
VTPWidePointWidth 0



VTPDataArea 1, 1, 0, 0
VTPLayer 9, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  8, 1, 0
VTPWidePoint  7596, 1,  4142, 0
VTPWidePointWidth 1
VTPWidePoint  7597, 1,  4143, 0
VTPWidePointWidth  24
VTPWidePoint  7619, 1,  4142, 0
VTPWidePointWidth  24
VTPWidePoint  7642, 0,  4142, 0
VTPWidePoint  7666, 0,  4142, 0
VTPWidePoint  7690, 0,  4142, 0
VTPWidePoint  7712, 0,  4142, 0
VTPWidePoint  7713, 1,  4142, 0
VTPWidePointWidth 0



VTPDataArea 1, 1, 0, 0
VTPLayer 5, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  1, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  24, 1, 0
VTPWidePoint  7434, 1,  4194, 0
VTPWidePointWidth 1
VTPWidePoint  7435, 1,  4195, 0
VTPWidePointWidth  40
VTPWidePoint  7457, 1,  4194, 0
VTPWidePointWidth  40
VTPWidePoint  7481, 0,  4194, 0
VTPWidePoint  7504, 0,  4194, 0
VTPWidePoint  7527, 0,  4194, 0
VTPWidePoint  7550, 0,  4194, 0
VTPWidePoint  7573, 0,  4194, 0
VTPWidePoint  7596, 0,  4194, 0
VTPWidePoint  7596, 0,  4221, 0
VTPWidePoint  7596, 0,  4247, 0
VTPWidePoint  7596, 0,  4274, 0
VTPWidePoint  7573, 0,  4274, 0
VTPWidePoint  7550, 0,  4274, 0
VTPWidePoint  7527, 0,  4274, 0
VTPWidePoint  7504, 0,  4274, 0
VTPWidePoint  7481, 0,  4274, 0
VTPWidePoint  7457, 0,  4274, 0
VTPWidePoint  7434, 0,  4274, 0
VTPWidePoint  7434, 0,  4247, 0
VTPWidePoint  7434, 0,  4221, 0
VTPWidePoint  7434, 0,  4194, 0
VTPWidePoint  7456, 0,  4194, 0
VTPWidePoint  7457, 1,  4194, 0
VTPWidePointWidth 0

datamark_v1 label word

Cellv_384_128 EQU VTPCellID 0, 384, 128

VTPIndexStart label word
VTPIndexHeader  1, VTPIndexData, VTPStart
VTPIndexData label word
VTPIndexEntry Cellv_384_128, VTPStart, datamark_v0, datamark_v1


TextureStart label word

VTPTextureListHeader 2, TextureIndexStart, TextureDataStart, TextureDataEnd

TextureIndexStart label word

VTPTextureListEntry TextureDataStart, texturemark_0, texturemark_1
VTPTextureListEntry TextureDataStart, texturemark_1, texturemark_2
TextureDataStart label word

texturemark_0 label word
VTPTextureName "1158"
VTPTextureType 2, 0, 0, 4

texturemark_1 label word
VTPTextureName "1062"
VTPTextureType 2, 0, 0, 4

texturemark_2 label word
TextureDataEnd label word

VTPEnd label word
